/*
 * Lays a model's triangles, as shown at rest, out flat on one square texture. `Of` hands out a
 * shared layout, or else runs `Build`, which gathers the triangles, groups them by plane, packs
 * one rectangle for each plane and then writes patches, corners and indices. The texture's side
 * has to be settled before any corner is written, since the uv divides by it. `TexelPlace` and
 * `Raycast` only read the result, the one from the patches, the other from the indexed corners.
 */
#include "engine/paint/PaintLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>
#include <stdexcept>

#include "engine/base/Containers.h"
#include "engine/scene/Shared.h"

namespace engine {
namespace {

/// Texels round each patch that paint may reach beyond its face.
constexpr int kMargin = 2;
constexpr int kLargestTexture = 1024;
/// Faces closer than this in their direction and place lie in one plane.
constexpr float kSamePlane = 1e-3f;

struct Triangle {
    std::array<PaintLayout::Corner, 3> corners;
    Vec3 normal;
    float offset;  ///< Of its plane from the model's origin, along the normal.
};

struct Plane {
    Vec3 normal;
    float offset;
    Vec3 axisU;
    Vec3 axisV;
    // Both start inside out, so that the first corner sets them and later ones widen them.
    Vec2 low{1e30f};
    Vec2 high{-1e30f};
    std::vector<int> triangles;
};

/// The built layouts, so that every object that shows a model shares one.
struct Layouts {
    // Weak on both sides: the cache keeps neither a model nor a layout alive, and an entry whose
    // layout has gone is built again.
    struct Built {
        std::weak_ptr<const Model> model;
        std::weak_ptr<const PaintLayout> layout;
    };
    std::map<std::pair<const Model*, float>, Built> built;
};

std::vector<Triangle> TrianglesAtRest(const Model& model) {
    std::vector<Triangle> triangles;
    for (int index = 0; index < Count(model.parts); ++index) {
        if (!model.IsShownAtRest(index)) continue;
        const Mesh& mesh = model.parts[index].mesh;
        const Mat4 matrix = model.RestMatrix(index);
        const glm::mat3 turn(matrix);
        for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            Triangle triangle{};
            for (int corner = 0; corner < 3; ++corner) {
                const Vertex& vertex = mesh.vertices.at(mesh.indices[first + corner]);
                triangle.corners[corner] = {Vec3(matrix * Vec4(vertex.position, 1)), Normalized(turn * vertex.normal),
                                            vertex.color, Vec2(0)};
            }
            const Vec3 a = triangle.corners[0].position;
            const Vec3 across = glm::cross(triangle.corners[1].position - a, triangle.corners[2].position - a);
            // The cross product is twice the triangle's area long. A sliver near 0 has no usable
            // direction, and normalizing it would spoil the planes.
            if (glm::length(across) < 1e-9f) continue;
            // The plane follows the winding of the corners; the vertex normals are only carried
            // along.
            triangle.normal = glm::normalize(across);
            triangle.offset = glm::dot(triangle.normal, a);
            triangles.push_back(triangle);
        }
    }
    return triangles;
}

// Finds the triangle's plane or adds one. The reference holds only until the next plane is added,
// as the vector may then move. The two sides of a thin sheet have opposite normals and so get
// planes of their own.
Plane& PlaneOf(std::vector<Plane>& planes, const Triangle& triangle) {
    for (Plane& plane : planes) {
        if (glm::length(plane.normal - triangle.normal) < kSamePlane &&
            std::abs(plane.offset - triangle.offset) < kSamePlane)
            return plane;
    }
    const Vec3 normal = triangle.normal;
    // The cross product with up vanishes for a face that looks straight up or down, so such faces,
    // with a normal like (0, 1, 0), take forward instead.
    const Vec3 across = std::abs(normal.y) < 0.9f ? kUp : kForward;
    const Vec3 axisU = glm::normalize(glm::cross(across, normal));
    return planes.emplace_back(Plane{normal, triangle.offset, axisU, glm::cross(normal, axisU)});
}

}  // namespace

std::shared_ptr<const PaintLayout> PaintLayout::Of(const ModelRef& model, float texelsPerUnit) {
    Layouts::Built& known = Shared<Layouts>().built[{model.get(), texelsPerUnit}];
    // Another model may have been made where one that is gone was, while the layout of that one is still drawn.
    if (std::shared_ptr<const PaintLayout> layout = known.layout.lock(); layout && known.model.lock() == model) {
        return layout;
    }
    auto layout = std::make_shared<PaintLayout>();
    layout->_texelsPerUnit = texelsPerUnit;
    layout->Build(*model);
    // Stored only once `Build` is through: if it throws, the entry matches nothing and the next
    // call tries again.
    known = {model, layout};
    return layout;
}

// Patches do not overlap, so the first that holds the texel is the only one. Texels of the margin
// count too, and give places on the plane a little outside the face.
std::optional<std::pair<Vec3, Vec3>> PaintLayout::TexelPlace(int x, int y) const {
    for (const Patch& patch : _patches) {
        const glm::ivec2 inside = glm::ivec2(x, y) - patch.corner;
        if (inside.x < 0 || inside.y < 0 || inside.x >= patch.size.x || inside.y >= patch.size.y) continue;
        return std::pair(patch.origin + patch.stepU * float(inside.x) + patch.stepV * float(inside.y), patch.normal);
    }
    return std::nullopt;
}

std::optional<PaintLayout::Hit> PaintLayout::Raycast(const Ray& ray) const {
    std::optional<Hit> nearest;
    for (std::size_t first = 0; first + 2 < _indices.size(); first += 3) {
        const Vec3 a = _corners[_indices[first]].position;
        const Vec3 ab = _corners[_indices[first + 1]].position - a;
        const Vec3 ac = _corners[_indices[first + 2]].position - a;
        const Vec3 normal = glm::cross(ab, ac);
        if (glm::dot(normal, ray.direction) >= 0) continue;  // Seen from behind, or edge on.
        const Vec3 p = glm::cross(ray.direction, ac);
        // This equals minus the dot product of the normal and the ray's direction, so the test
        // above has made it positive and the divisions below never meet 0.
        const float determinant = glm::dot(ab, p);
        const Vec3 fromA = ray.origin - a;
        // `u` and `v` are the weights of the second and third corner; the point lies in the
        // triangle while neither is negative and their sum is at most 1.
        const float u = glm::dot(fromA, p) / determinant;
        if (u < 0 || u > 1) continue;
        const Vec3 q = glm::cross(fromA, ab);
        const float v = glm::dot(ray.direction, q) / determinant;
        if (v < 0 || u + v > 1) continue;
        const float distance = glm::dot(ac, q) / determinant;
        if (distance < 0 || (nearest && distance >= nearest->distance)) continue;
        nearest = Hit{ray.At(distance), glm::normalize(normal), distance};
    }
    return nearest;
}

void PaintLayout::Build(const Model& model) {
    std::vector<Triangle> triangles = TrianglesAtRest(model);
    std::vector<Plane> planes;
    // Measures each plane's extent along its own axes, from the model's origin; the second pass
    // below must project corners in the same way for the uvs to match.
    for (int index = 0; index < Count(triangles); ++index) {
        Plane& plane = PlaneOf(planes, triangles[index]);
        plane.triangles.push_back(index);
        for (const Corner& corner : triangles[index].corners) {
            const Vec2 place(glm::dot(corner.position, plane.axisU), glm::dot(corner.position, plane.axisV));
            plane.low = glm::min(plane.low, place);
            plane.high = glm::max(plane.high, place);
        }
    }

    // Shelves of patches, tallest first, in the smallest square that takes them all.
    std::vector<glm::ivec2> sizes;
    long area = 0;
    for (const Plane& plane : planes) {
        // Rounded up to whole texels, plus the margin on both sides: at 48 texels per unit, a face
        // of 1 by 0.5 takes 52 x 28.
        const glm::ivec2 size = glm::ivec2(glm::ceil((plane.high - plane.low) * _texelsPerUnit)) + 2 * kMargin;
        sizes.push_back(size);
        area += long(size.x) * size.y;
    }
    std::vector<int> order(planes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sizes[a].y > sizes[b].y; });
    std::vector<glm::ivec2> corners(planes.size());
    // Fills `corners` row by row and returns false as soon as a patch sticks out. Patches of 52 x
    // 28 and 30 x 20 in a side of 64: the first goes to (0, 0), the second would end at 82, so it
    // opens a new shelf at (0, 28) and fits. A failed try leaves its places behind, but the next
    // one writes them all anew.
    const auto fits = [&](int side) {
        glm::ivec2 at{0};
        int shelf = 0;
        for (const int index : order) {
            if (at.x + sizes[index].x > side) at = {0, at.y + shelf}, shelf = 0;
            if (sizes[index].x > side || at.y + sizes[index].y > side) return false;
            corners[index] = at;
            at.x += sizes[index].x;
            shelf = std::max(shelf, sizes[index].y);
        }
        return true;
    };
    // No smaller square can hold the area, so the search starts here: an area of 2056 has a root
    // of about 45.3 and gives 64. A model without triangles gets a side of 1.
    _size = int(std::bit_ceil(unsigned(std::ceil(std::sqrt(double(area))))));
    while (!fits(_size)) {
        if (_size >= kLargestTexture) throw std::invalid_argument(model.name + " has too much surface to paint");
        _size *= 2;
    }

    const float texel = 1 / _texelsPerUnit;
    for (int index = 0; index < Count(planes); ++index) {
        const Plane& plane = planes[index];
        // The middle of the patch's first texel, 1.5 texels before the face's low edge. The third
        // texel's middle is then half a texel inside the face, which agrees with the uvs below.
        const Vec2 first = plane.low + (0.5f - kMargin) * texel;
        Patch& patch = _patches.emplace_back();
        patch.corner = corners[index];
        patch.size = sizes[index];
        patch.normal = plane.normal;
        patch.stepU = plane.axisU * texel;
        patch.stepV = plane.axisV * texel;
        // The axes and the normal are perpendicular and of length 1, so the three distances along
        // them add up to the place in model space.
        patch.origin = plane.normal * plane.offset + plane.axisU * first.x + plane.axisV * first.y;
        // All four corners are needed: on a slanted plane, two opposite ones need not span the
        // box.
        patch.bounds.Include(patch.origin);
        patch.bounds.Include(patch.origin + patch.stepU * float(patch.size.x - 1) +
                             patch.stepV * float(patch.size.y - 1));
        patch.bounds.Include(patch.origin + patch.stepU * float(patch.size.x - 1));
        patch.bounds.Include(patch.origin + patch.stepV * float(patch.size.y - 1));
        for (const int triangle : plane.triangles) {
            // Each triangle gets three corners of its own, copied so that the uv can be set,
            // because a vertex shared by two planes lies at a different place in each patch.
            for (Corner corner : triangles[triangle].corners) {
                const Vec2 place(glm::dot(corner.position, plane.axisU), glm::dot(corner.position, plane.axisV));
                const Vec2 atTexel = Vec2(patch.corner + kMargin) + (place - plane.low) * _texelsPerUnit;
                corner.uv = atTexel / float(_size);
                _indices.push_back(std::uint32_t(_corners.size()));
                _corners.push_back(corner);
                _bounds.Include(corner.position);
            }
        }
    }
}

}  // namespace engine
