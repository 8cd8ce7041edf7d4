/*
 * Answers questions about a model's shape at rest: where its parts sit, which are shown and how
 * far they extend. Parts form a tree through parent indices, with a negative index above the
 * roots. Positions are carried into the model's space by `RestMatrix`, and measurements below a
 * height also count the points where triangle sides cross it.
 */
#include "engine/model/Model.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Containers.h"

namespace engine {

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

int Model::FindPart(std::string_view partName) const {
    for (int part = 0; part < Count(parts); ++part) {
        if (parts[part].name == partName) return part;
    }
    return -1;
}

Mat4 Model::RestMatrix(int part) const {
    // Climbs to the root and applies the part's own rest first, then its parent's, and so on up.
    return part < 0 ? Mat4(1) : RestMatrix(parts.at(part).parent) * parts[part].rest.Matrix();
}

bool Model::IsShownAtRest(int part) const {
    // A hidden part hides everything beneath it.
    return part < 0 || (!parts.at(part).hidden && IsShownAtRest(parts[part].parent));
}

Bounds Model::ComputeBounds() const {
    Bounds bounds;
    for (int part = 0; part < Count(parts); ++part) {
        if (!IsShownAtRest(part)) continue;
        const Mat4 toModel = RestMatrix(part);
        for (const Vertex& vertex : parts[part].mesh.vertices) bounds.Include(Vec3(toModel * Vec4(vertex.position, 1)));
    }
    return bounds;
}

namespace {

/// Each corner of the mesh lower than `height`, and each point where a side of a triangle crosses it, in the model's
/// space.
template <class Visit>
void VisitBelow(const Mesh& mesh, const Mat4& toModel, float height, Visit visit) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec3 a(toModel * Vec4(mesh.vertices[mesh.indices[i + corner]].position, 1));
            const Vec3 b(toModel * Vec4(mesh.vertices[mesh.indices[i + (corner + 1) % 3]].position, 1));
            if (a.y < height) visit(a);
            // The two ends lie on different sides here, so their heights differ and the
            // interpolation has a span to divide by.
            if ((a.y < height) != (b.y < height)) visit(Lerp(a, b, InverseLerp(a.y, b.y, height)));
        }
    }
}

}  // namespace

float Model::ReachBelow(float height) const {
    // Stays 0 when nothing shown lies below the height.
    float reach = 0;
    for (int part = 0; part < Count(parts); ++part) {
        if (!IsShownAtRest(part)) continue;
        VisitBelow(parts[part].mesh, RestMatrix(part), height,
                   [&](Vec3 point) { reach = std::max(reach, std::hypot(point.x, point.z)); });
    }
    return reach;
}

Bounds Model::BoundsBelow(std::string_view partName, float height, const Bounds& among) const {
    const int top = FindPart(partName);
    // Relies on parents coming before their children. With `top` 2, a part 5 under 3 under 2
    // climbs to 2 and counts; one whose climb lands on 1 does not. An unknown name gives -1 and
    // matches nothing.
    const auto isUnderTop = [&](int part) {
        while (part > top) part = parts[part].parent;
        return top >= 0 && part == top;
    };
    Bounds bounds;
    for (int part = 0; part < Count(parts); ++part) {
        // Hidden parts are measured too, unlike in `ReachBelow`.
        if (!isUnderTop(part)) continue;
        VisitBelow(parts[part].mesh, RestMatrix(part), height, [&](Vec3 point) {
            if (among.Contains(point)) bounds.Include(point);
        });
    }
    return bounds;
}

int Model::TriangleCount() const {
    int count = 0;
    for (const ModelPart& part : parts) count += part.mesh.TriangleCount();
    return count;
}

}  // namespace engine
