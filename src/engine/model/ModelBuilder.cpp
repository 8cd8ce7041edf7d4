/*
 * Collects simple shapes into the triangles of a model's parts. A shape method makes a mesh round
 * its own origin and passes it with a matrix to `Add`, which paints it, and `Append` then bakes it
 * into the part being drawn. Where that goes is decided by `_context`, which the grouping methods
 * copy, change and hand to `DrawIn` for the length of one callback. `Part` also opens a new entry
 * in the model and makes it the target. `Finish` moves the model out, so it comes last.
 */
#include "engine/model/ModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/model/Shapes.h"

namespace engine {
namespace {

// Marks a source vertex not copied yet; 0 could not, being a real index.
constexpr std::uint32_t kUnused = ~0u;

// A polynomial hash that wraps at 64 bits: "AB" gives 65 * 131 + 66 = 8581. Letters are read as
// unsigned, so that names beyond ASCII give the same seed whether or not `char` has a sign.
std::uint64_t SeedFrom(std::string_view name) {
    std::uint64_t seed = 0;
    for (unsigned char letter : name) seed = seed * 131 + letter;
    return seed;
}

// The radii act before the place does, so they follow the shape's own axes: radii of (1, 2, 1)
// with a roll of 90 give a shape that is long in x.
Mat4 Stretched(const Place& place, Vec3 radii) {
    return glm::scale(place.Matrix(), radii);
}

/// Turns +y to the direction.
Mat4 Aim(Vec3 direction) {
    return glm::mat4_cast(Quat(kUp, Normalized(direction)));
}

/// The position and rotation in a matrix, leaving out its scale and any mirroring of x.
Pose RigidPose(const Mat4& matrix) {
    // The x column is never read. Taking right as up cross z gives a right-handed frame even for a
    // mirrored matrix, which `quat_cast` needs, as no rotation can hold a mirroring.
    const Vec3 up = glm::normalize(Vec3(matrix[1]));
    const Vec3 right = glm::normalize(glm::cross(up, Vec3(matrix[2])));
    return {Vec3(matrix[3]), glm::quat_cast(glm::mat3(right, up, glm::cross(right, up)))};
}

// Centred on the origin, with the bottom at -height / 2. A radius of 0 puts two equal points next
// to each other in the profile, and `unique` drops one so that no side has zero length.
Mesh ConeMesh(float bottomRadius, float topRadius, float height, int sides) {
    const float top = height / 2;
    std::vector<Vec2> profile{{0, -top}, {bottomRadius, -top}, {topRadius, top}, {0, top}};
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    return shapes::Lathe(profile, sides);
}

// The height added is curl * |x|^3, whose slope is 3 * curl * x * |x|, and the normal leans
// against that slope. With a curl of 2, x = -0.5 rises by 0.25 and an upright normal becomes (1.5,
// 1, 0). It is left at that length, since `Append` normalizes.
void Curl(Mesh& mesh, float curl) {
    for (Vertex& vertex : mesh.vertices) {
        const float x = vertex.position.x;
        vertex.position.y += curl * std::abs(x * x * x);
        vertex.normal.x -= 3 * curl * x * std::abs(x) * vertex.normal.y;
    }
}

/// Bands for a part of a sphere, so that its faces are roughly as tall as they are wide.
int BandsFor(float degrees, int sides) {
    return std::max(2, int(std::lround(float(sides) * degrees / 270)));
}

}  // namespace

// The three turns replace the angle they name, while `Scale` multiplies: Pitch(30).Pitch(20)
// pitches by 20, but Scale(2).Scale(3) scales by 6.
Place Place::Pitch(float degrees) const {
    return {position, {degrees, angles.y, angles.z}, scale};
}

Place Place::Yaw(float degrees) const {
    return {position, {angles.x, degrees, angles.z}, scale};
}

Place Place::Roll(float degrees) const {
    return {position, {angles.x, angles.y, degrees}, scale};
}

Place Place::Scale(float factor) const {
    return {position, angles, scale * factor};
}

Place Place::Scale(float x, float y, float z) const {
    return {position, angles, scale * Vec3(x, y, z)};
}

Mat4 Place::Matrix() const {
    return Pose{position, Euler(angles), scale}.Matrix();
}

Place At(float x, float y, float z) {
    return {{x, y, z}};
}

Place At(Vec3 position) {
    return {position};
}

// The root has to exist before anything is drawn, because a fresh context points at part 0.
ModelBuilder::ModelBuilder(std::string_view name) : _random(SeedFrom(name)) {
    _model.name = name;
    _model.parts.push_back({.name = "Root"});
}

void ModelBuilder::Box(Color color, Vec3 size, const Place& place, float bevel) {
    Add(color, shapes::RoundedBox(size, bevel, 1), place.Matrix());
}

// `Sides` gives at least 4 here, so the division never reaches 0: a detail of 1 gives 8 / 4 = 2
// steps, and 0.5 gives 4 / 4 = 1. `Box` has one step at any detail.
void ModelBuilder::RoundedBox(Color color, Vec3 size, const Place& place, float radius) {
    Add(color, shapes::RoundedBox(size, radius, Sides(8) / 4), place.Matrix());
}

void ModelBuilder::Cylinder(Color color, float radius, float height, const Place& place, int sides) {
    Cone(color, radius, radius, height, place, sides);
}

void ModelBuilder::Cone(Color color, float bottomRadius, float topRadius, float height, const Place& place, int sides) {
    Add(color, ConeMesh(bottomRadius, topRadius, height, Sides(sides)), place.Matrix());
}

void ModelBuilder::Rod(Color color, Vec3 from, Vec3 to, float radius, int sides) {
    TaperedRod(color, from, to, radius, radius, sides);
}

void ModelBuilder::TaperedRod(Color color, Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    // The cone is centred and stands along y, so it is turned towards `to` and then moved to the
    // midpoint. Its bottom, at -y, lands on `from`, which is why `fromRadius` goes first.
    const Mat4 matrix = At((from + to) * 0.5f).Matrix() * Aim(to - from);
    Add(color, ConeMesh(fromRadius, toRadius, Distance(from, to), Sides(sides)), matrix);
}

void ModelBuilder::Sphere(Color color, float radius, const Place& place, int sides) {
    Sphere(color, Vec3(radius), place, sides);
}

void ModelBuilder::Sphere(Color color, Vec3 radii, const Place& place, int sides) {
    Add(color, shapes::Dome(180, Sides(sides), BandsFor(180, Sides(sides))), Stretched(place, radii));
}

void ModelBuilder::Dome(Color color, Vec3 radii, const Place& place, int sides) {
    // One side less is counted for the bands: 8 sides give 7 * 90 / 270, rounded to 2 bands, where
    // 8 would give 3.
    Add(color, shapes::Dome(90, Sides(sides), BandsFor(90, Sides(sides) - 1)), Stretched(place, radii));
}

void ModelBuilder::Rock(Color color, Vec3 radii, const Place& place) {
    Add(color, shapes::Faceted(shapes::Icosphere(false)), Stretched(place, radii));
}

void ModelBuilder::Boulder(Color color, Vec3 radii, const Place& place) {
    Add(color, shapes::Faceted(shapes::Icosphere(true)), Stretched(place, radii));
}

void ModelBuilder::Lathe(Color color, const std::vector<Vec2>& profile, const Place& place, LatheStyle style) {
    // A faceted shape keeps the exact number of sides asked for, whatever the detail, since each
    // side is a visible face.
    Mesh mesh = shapes::Lathe(profile, style.faceted ? style.sides : Sides(style.sides));
    // Curling comes before faceting, so that the facets are made from the bent shape.
    Curl(mesh, style.curl);
    Add(color, style.faceted ? shapes::Faceted(mesh) : std::move(mesh), place.Matrix());
}

void ModelBuilder::Ring(Color color, float radius, float thickness, const Place& place, int segments, int sides) {
    Add(color, shapes::Torus(radius, thickness, Sides(segments), Sides(sides)), place.Matrix());
}

void ModelBuilder::Tube(Color color, const std::vector<Vec3>& points, float radius, int segments, int sides) {
    TaperedTube(color, points, radius, radius, segments, sides);
}

void ModelBuilder::TaperedTube(Color color, const std::vector<Vec3>& points, float startRadius, float endRadius,
                               int segments, int sides) {
    // The points are already in the space being drawn in, so there is no place to apply.
    Add(color, shapes::Tube(points, startRadius, endRadius, Sides(segments), Sides(sides)), Mat4(1));
}

void ModelBuilder::Extrude(Color color, const Outline& outline, float depth, const Place& place, float bevel) {
    Add(color, shapes::Extrusion(outline, depth, bevel), place.Matrix());
}

void ModelBuilder::Prism(Color walls, Color top, const Outline& outline, float height, const Place& place,
                         float topScale) {
    Add(walls, shapes::Walls(outline, height, topScale), place.Matrix());
    // The top is scaled about the place's origin, not the outline's middle, so an outline off to
    // one side also draws in towards that origin. Its lift follows the place's own up, and so its
    // tilt and scale.
    Add(top, shapes::Polygon(Scaled(outline, Vec2(topScale))), glm::translate(place.Matrix(), kUp * height));
}

void ModelBuilder::Polygon(Color color, const Outline& outline, const Place& place) {
    Add(color, shapes::Polygon(outline), place.Matrix());
}

void ModelBuilder::Patch(Color color, Vec3 radii, const Place& place, Vec3 direction, float degrees, float lift,
                         int sides) {
    // Narrow bands keep a patch from sagging into the surface under it.
    const int bands = int(std::ceil(degrees / 16));
    // The cap is aimed on the unit sphere and only then stretched, which keeps it on the
    // ellipsoid. `direction` therefore counts before stretching: with radii (2, 1, 1), (1, 1, 0)
    // puts the middle near (1.41, 0.71, 0), before the lift.
    Add(color, shapes::Dome(degrees, Sides(sides), bands), Stretched(place, radii * (1 + lift)) * Aim(direction));
}

void ModelBuilder::Group(const Place& place, Drawing<> draw) {
    Context inner = _context;
    inner.matrix *= place.Matrix();
    DrawIn(inner, draw);
}

// The left side is drawn first, so its parts get the lower indices. `draw` runs twice, and numbers
// it takes from `Rng` differ between the sides.
void ModelBuilder::Mirrored(Drawing<> draw) {
    for (float side : kSides) {
        Context inner = _context;
        inner.matrix[0] *= side;
        // The side replaces an outer one instead of adding to it. A part with a fixed name inside
        // two nested mirrors meets its own name on the second outer pass, and `Part` throws.
        inner.side = side < 0 ? "Left" : "Right";
        DrawIn(inner, draw);
    }
}

void ModelBuilder::Around(int count, Drawing<int> draw) {
    // With a count of 4 the turns are 0, 90, 180 and 270 degrees. Parts made inside need names
    // that differ by `i`.
    for (int i = 0; i < count; ++i) Group(At().Yaw(360.0f * float(i) / float(count)), [&] { draw(i); });
}

void ModelBuilder::Detailed(float detail, Drawing<> draw) {
    Context inner = _context;
    inner.detail *= detail;
    DrawIn(inner, draw);
}

// Flattens the other model's tree into one part. The meshes go straight to `Append`, past `Add`,
// and so keep their own colours.
void ModelBuilder::Stamp(const Model& model, const Place& place) {
    for (int part = 0; part < int(model.parts.size()); ++part) {
        if (model.IsShownAtRest(part)) Append(model.parts[part].mesh, place.Matrix() * model.RestMatrix(part));
    }
}

void ModelBuilder::Part(std::string_view name, const Place& pivot, Drawing<> draw) {
    const std::string fullName = std::string(name).append(_context.side);
    if (_model.FindPart(fullName) >= 0) throw std::logic_error(_model.name + " has two parts named " + fullName);

    const Mat4 matrix = _context.matrix * pivot.Matrix();
    const Pose rest = RigidPose(matrix);
    Context inner = _context;
    // What the rigid pose leaves out, scale and mirroring, stays in the drawing matrix. With a
    // pivot of At(0, 1, 0).Scale(2) the part rests at (0, 1, 0) unscaled, a vertex drawn at x = 1
    // is stored at x = 2, and a part inside with its pivot at x = 1 rests at x = 2.
    inner.matrix = glm::inverse(rest.Matrix()) * matrix;
    // Read before the push, so it is the new part's index. Parents are pushed before their
    // children, as `ModelPart::parent` requires.
    inner.part = int(_model.parts.size());
    _model.parts.push_back({.name = fullName, .parent = _context.part, .rest = rest});
    DrawIn(inner, draw);
}

void ModelBuilder::Joint(std::string_view name, Vec3 pivot, Drawing<> draw) {
    // The group undoes the pivot's offset: with a pivot at y = 1, a point drawn at y = 1.5 is
    // stored at 0.5 and still shows at 1.5.
    Part(name, At(pivot), [&] { Group(At(-pivot), draw); });
}

void ModelBuilder::HiddenPart(std::string_view name, const Place& pivot, Drawing<> draw) {
    // Noted beforehand because `draw` may add parts of its own, so the last part need not be this
    // one. An index also outlasts the list's growth, which a reference would not.
    const std::size_t index = _model.parts.size();
    Part(name, pivot, draw);
    _model.parts[index].hidden = true;
}

void ModelBuilder::Marker(std::string_view name, const Place& place) {
    Part(name, place, [] {});
}

ModelRef ModelBuilder::Finish() {
    // The lists grew by doubling while the model was drawn; a model lasts, and so would their spare room.
    for (ModelPart& part : _model.parts) {
        part.mesh.vertices.shrink_to_fit();
        part.mesh.indices.shrink_to_fit();
    }
    return std::make_shared<const Model>(std::move(_model));
}

void ModelBuilder::DrawIn(const Context& context, Drawing<> draw) {
    // The outer context waits on the stack, so nested groups come back in reverse order and
    // siblings don't affect each other.
    const Context outer = std::exchange(_context, context);
    draw();
    _context = outer;
}

void ModelBuilder::Add(Color color, Mesh mesh, const Mat4& matrix) {
    const Color8 packed = Pack(color);
    for (Vertex& vertex : mesh.vertices) vertex.color = packed;
    Append(mesh, matrix);
}

void ModelBuilder::Append(const Mesh& mesh, const Mat4& matrix) {
    const Mat4 toPart = _context.matrix * matrix;
    // The inverse transpose keeps normals square to their faces under uneven scaling. It needs an
    // inverse, so no place may scale an axis to 0.
    const glm::mat3 normalsToPart = glm::transpose(glm::inverse(glm::mat3(toPart)));
    const bool isMirrored = glm::determinant(glm::mat3(toPart)) < 0;
    Mesh& target = _model.parts[_context.part].mesh;

    std::vector<std::uint32_t> copies(mesh.vertices.size(), kUnused);
    // Copies a vertex when a kept triangle first uses it and reuses that copy afterwards, so
    // shared corners stay shared and those of dropped triangles are not stored.
    const auto addCorner = [&](std::uint32_t index) {
        if (copies[index] == kUnused) {
            const Vertex& vertex = mesh.vertices[index];
            copies[index] = std::uint32_t(target.vertices.size());
            target.vertices.push_back(
                {Vec3(toPart * Vec4(vertex.position, 1)), Normalized(normalsToPart * vertex.normal), vertex.color});
        }
        target.indices.push_back(copies[index]);
    };

    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
        // `front` is twice the area in length, so this drops triangles below about 5e-8 in area,
        // measured before the matrix scales them.
        if (glm::dot(front, front) < 1e-14f) continue;
        // The normals decide which side is the front, not the order of the indices. Mirroring
        // turns a triangle round by itself, so one that is wound against its normals and also
        // mirrored comes out right without a swap.
        const bool reverse = (glm::dot(front, a.normal + b.normal + c.normal) < 0) != isMirrored;
        addCorner(mesh.indices[i]);
        addCorner(mesh.indices[i + (reverse ? 2 : 1)]);
        addCorner(mesh.indices[i + (reverse ? 1 : 2)]);
    }
}

// With a detail of 0.5, 10 sides become 5, 6 become 4 instead of 3, and 3 stay 3.
int ModelBuilder::Sides(int sides) const {
    // A shape with very few sides is meant to be angular, and no detail level may flatten one.
    return sides <= 4 ? sides : std::max(4, int(std::lround(float(sides) * _context.detail)));
}

ModelRef BuildModel(std::string_view name, ModelBuilder::Drawing<ModelBuilder&> draw) {
    ModelBuilder builder(name);
    draw(builder);
    return builder.Finish();
}

ModelRef BuildModel(std::string_view name, void (&draw)(ModelBuilder&)) {
    // `Drawing` keeps a `const void*` to what it calls, which a function's address does not
    // convert to; the lambda gives it an object to point at.
    return BuildModel(name, [&](ModelBuilder& builder) { draw(builder); });
}

}  // namespace engine
