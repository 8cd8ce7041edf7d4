/*
 * Builds meshes from rings of vertices, flat patches and single triangles. A swept shape hands
 * `AddRings` a function that turns a ring and a side into a vertex, while `AddQuad` and `AddFill`
 * add flat parts with vertices of their own. Profiles and extruded outlines first go through
 * `Corners`, which works out normals and doubles the sharp points; closed outlines are turned
 * anticlockwise before that, so that these normals point outwards. No state is kept between calls.
 */
#include "engine/model/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {
namespace {

/// Neighbouring faces share their normals unless they meet at more than about 55 degrees.
constexpr float kCreaseCosine = 0.57f;

// A unit vector on the ground: 0 turns gives +z, a quarter gives +x, and whole turns come back to
// the start.
Vec3 Heading(float turns) {
    return {std::sin(2 * kPi * turns), 0, std::cos(2 * kPi * turns)};
}

Vec3 OnGround(Vec2 point) {
    return {point.x, 0, point.y};
}

/// The normal on the right of the line from `from` to `to`.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    // An edge towards +x gets a normal towards -y. On an anticlockwise outline the right-hand side
    // is the outside.
    return Normalized(Vec3(to.y - from.y, from.x - to.x, 0));
}

/// Reuses the last vertex when it is the same, which closes poles with a single one.
std::uint32_t AddVertex(Mesh& mesh, const Vertex& vertex) {
    const auto near = [](Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; };
    // Position and normal must both match, so the two vertices of a sharp corner stay apart. Only
    // the last vertex is compared, so equal ones further back are not merged.
    const bool repeats = !mesh.vertices.empty() && near(mesh.vertices.back().position, vertex.position) &&
                         near(mesh.vertices.back().normal, vertex.normal);
    if (!repeats) mesh.vertices.push_back(vertex);
    return std::uint32_t(mesh.vertices.size() - 1);
}

/// Joins rings of vertices, each closed on itself, into a skin.
template <class VertexAt>
void AddRings(Mesh& mesh, int rings, int sides, VertexAt vertexAt) {
    // Maps ring and side to a vertex number. Merged vertices make the numbers fall behind `ring *
    // sides + side`, so they cannot be computed.
    std::vector<std::uint32_t> grid;
    for (int ring = 0; ring < rings; ++ring) {
        // Rings are visited in order, and the sides in order within each; `Tube` carries a
        // direction from one ring to the next and depends on it.
        for (int side = 0; side < sides; ++side) grid.push_back(AddVertex(mesh, vertexAt(ring, side)));
    }
    // The last ring is not joined to the first, so a shape that closes on itself must repeat its
    // first ring.
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int here = ring * sides + side;
            // The last side wraps round to the first: with 4 sides, side 3 of ring 1 is entry 7
            // and its neighbour is entry 4.
            const int next = ring * sides + (side + 1) % sides;
            // Two triangles for each cell. Where a ring has shrunk to a point, one of them has no
            // area.
            mesh.indices.insert(mesh.indices.end(), {grid[here], grid[next], grid[next + sides], grid[here],
                                                     grid[next + sides], grid[here + sides]});
        }
    }
}

// `u` and `v` are half the edges, so the quad spans twice their length. Its vertices are not
// shared, which keeps its rim sharp.
void AddQuad(Mesh& mesh, Vec3 center, Vec3 u, Vec3 v, Vec3 normal) {
    const auto first = std::uint32_t(mesh.vertices.size());
    for (Vec3 corner : {-u - v, u - v, u + v, v - u}) mesh.vertices.push_back({center + corner, normal});
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

template <class VertexAt>
void AddFill(Mesh& mesh, const Outline& outline, VertexAt vertexAt) {
    const auto first = std::uint32_t(mesh.vertices.size());
    for (Vec2 point : outline) mesh.vertices.push_back(vertexAt(point));
    // The triangles count from the outline's first point, so they are shifted past the vertices
    // already in the mesh.
    for (std::uint32_t index : Triangulate(outline)) mesh.indices.push_back(first + index);
}

Mesh PlainBox(Vec3 size) {
    const glm::mat3 axes(1);
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        // The two other axes span the face. For a size of (2, 4, 6) and axis 0, `u` is (0, 2, 0),
        // `v` is (0, 0, 3) and the faces are centred on x = 1 and x = -1.
        const Vec3 u = axes[(axis + 1) % 3] * size * 0.5f;
        const Vec3 v = axes[(axis + 2) % 3] * size * 0.5f;
        for (Vec3 normal : {axes[axis], -axes[axis]}) AddQuad(mesh, normal * size * 0.5f, u, v, normal);
    }
    return mesh;
}

/// A point of a line that is swept into a surface. A sharp corner is listed twice, once with each edge's normal.
struct Corner {
    Vec2 point;
    Vec2 normal;
    Vec2 miter;  ///< Moves the point so that both its edges move out by one.
};

std::vector<Corner> Corners(std::span<const Vec2> line, bool closed) {
    std::vector<Corner> corners;
    const std::size_t count = line.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding `count` before taking one away keeps the unsigned index from wrapping below zero
        // at the first point.
        Vec2 before = EdgeNormal(line[(i + count - 1) % count], line[i]);
        Vec2 after = EdgeNormal(line[i], line[(i + 1) % count]);
        // An open line has no edge from its last point to its first, so each end takes the normal
        // of its only edge.
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        const float cosine = glm::dot(before, after);
        // Dividing by one plus the cosine makes the miter reach exactly one along each normal: (1,
        // 0) and (0, 1) give (1, 1). The floor of 0.5 takes over at turns beyond 120 degrees,
        // where the miter would grow into a long spike.
        const Vec2 miter = (before + after) / std::max(1 + cosine, 0.5f);
        if (cosine > kCreaseCosine) {
            corners.push_back({line[i], glm::normalize(miter), miter});
            continue;
        }
        corners.push_back({line[i], before, miter});
        corners.push_back({line[i], after, miter});
    }
    return corners;
}

// `EdgeNormal` looks to the right, which is outside only when the outline runs this way round.
Outline Anticlockwise(Outline outline) {
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

/// A Catmull-Rom curve through the points, for `t` from 0 to 1.
Vec3 AlongCurve(std::span<const Vec3> points, float t) {
    // Needs at least two points; `Tube` returns early with fewer.
    const int last = int(points.size()) - 1;
    const float scaled = Clamp01(t) * float(last);
    // At `t` = 1 this stays on the last span with `u` = 1, rather than starting one beyond it.
    // With four points, `t` = 0.5 gives span 1 and `u` = 0.5.
    const int span = std::min(int(scaled), last - 1);
    const float u = scaled - float(span);
    const Vec3 b = points[span];
    const Vec3 c = points[span + 1];
    // The ends have no neighbour beyond them, so one is placed straight on. With just two points
    // the curve is then a straight line.
    const Vec3 a = span > 0 ? points[span - 1] : 2.0f * b - c;
    const Vec3 d = span + 1 < last ? points[span + 2] : 2.0f * c - b;
    return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

}  // namespace

Mesh RoundedBox(Vec3 size, float radius, int steps) {
    // Keeps some of the core on each axis: a size of (1, 2, 3) allows a radius of 0.45 at most,
    // which leaves a core of (0.05, 0.55, 1.05).
    radius = std::min(radius, std::min({size.x, size.y, size.z}) * 0.45f);
    if (radius <= 0) return PlainBox(size);

    // A sphere cut into its eight octants, which are pulled out to the corners.
    constexpr Vec2 kQuadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const Vec3 core = size * 0.5f - radius;
    // Each arc has both its end points, so neighbouring octants repeat the same normal at two
    // places. The stretch between those is a flat side of the box.
    const int perArc = steps + 1;
    Mesh mesh;
    AddRings(mesh, 2 * perArc, 4 * perArc, [&](int ring, int side) {
        const int half = ring / perArc;
        const int quadrant = side / perArc;
        // Taking `half` away repeats the equator: with 2 steps the six rings lie at 0, 45, 90, 90,
        // 135 and 180 degrees. `quadrant` does the same for the sides below.
        const float fromTop = kPi / 2 * float(ring - half) / float(steps);
        const Vec3 outward = Heading(float(side - quadrant) / float(4 * steps));
        const Vec3 normal = outward * std::sin(fromTop) + kUp * std::cos(fromTop);
        const Vec3 octant{kQuadrants[quadrant].x, half ? -1 : 1, kQuadrants[quadrant].y};
        return Vertex{octant * core + normal * radius, normal};
    });
    // The first and last rings end at the edges of the core, which leaves a rectangle open at the
    // top and the bottom.
    for (Vec3 normal : {kUp, -kUp}) AddQuad(mesh, normal * size * 0.5f, kRight * core, kForward * core, normal);
    return mesh;
}

Mesh Dome(float degrees, int sides, int bands) {
    Mesh mesh;
    AddRings(mesh, bands + 1, sides, [&](int ring, int side) {
        const float fromTop = glm::radians(degrees) * float(ring) / float(bands);
        const Vec3 point = Heading(float(side) / float(sides)) * std::sin(fromTop) + kUp * std::cos(fromTop);
        // On a unit sphere about the origin a point is its own normal. The cut edge gets no floor.
        return Vertex{point, point};
    });
    return mesh;
}

Mesh Icosphere(bool subdivided) {
    Mesh mesh;
    const auto addFace = [&](Vec3 a, Vec3 b, Vec3 c) {
        for (Vec3 point : {a, b, c}) {
            mesh.indices.push_back(std::uint32_t(mesh.vertices.size()));
            // Normals point away from the centre, not square to the face, so neighbouring faces
            // shade smoothly although they share no vertices.
            mesh.vertices.push_back({Normalized(point), Normalized(point)});
        }
    };
    const auto addSplitFace = [&](Vec3 a, Vec3 b, Vec3 c) {
        if (!subdivided) return addFace(a, b, c);
        // The sum of two unit vectors points at the middle between them, and `addFace` brings it
        // back to length one, so no halving is needed.
        addFace(a, a + b, a + c);
        addFace(b, b + c, a + b);
        addFace(c, a + c, b + c);
        addFace(a + b, b + c, a + c);
    };
    // Ten points zigzag around the equator between the two poles.
    const auto belt = [](int i) { return Normalized(Heading(float(i % 10) / 10) + kUp * (i % 2 ? -0.5f : 0.5f)); };
    for (int i = 0; i < 10; ++i) {
        addSplitFace(belt(i), belt(i + 1), belt(i + 2));
        // `belt(i)` and `belt(i + 2)` lie at the same height, low for odd `i`, and so join the
        // pole on their own side. Ten belt faces and ten of these make twenty.
        addSplitFace(belt(i), belt(i + 2), i % 2 ? -kUp : kUp);
    }
    return mesh;
}

// Profile points are (distance from the axis, height). A profile that climbs has its normals
// pointing away from the axis.
Mesh Lathe(std::span<const Vec2> profile, int sides) {
    const std::vector<Corner> corners = Corners(profile, false);
    Mesh mesh;
    AddRings(mesh, int(corners.size()), sides, [&](int ring, int side) {
        const Corner& corner = corners[ring];
        const Vec3 outward = Heading(float(side) / float(sides));
        // On the axis all sides share one position. Dropping the sideways part of a mostly
        // vertical normal makes them equal, so `AddVertex` keeps one; a steep tip keeps a normal
        // for each side.
        const bool isPole = corner.point.x == 0 && std::abs(corner.normal.y) > kCreaseCosine;
        const Vec3 normal = outward * (isPole ? 0 : corner.normal.x) + kUp * corner.normal.y;
        return Vertex{outward * corner.point.x + kUp * corner.point.y, normal};
    });
    return mesh;
}

Mesh Torus(float radius, float thickness, int segments, int sides) {
    Mesh mesh;
    // The extra ring repeats the first one and closes the loop.
    AddRings(mesh, segments + 1, sides, [&](int ring, int side) {
        const Vec3 outward = Heading(float(ring) / float(segments));
        const Vec3 around = Heading(float(side) / float(sides));
        const Vec3 normal = outward * around.z + kUp * around.x;
        return Vertex{outward * radius + normal * thickness, normal};
    });
    return mesh;
}

Mesh Tube(std::span<const Vec3> points, float startRadius, float endRadius, int segments, int sides) {
    Mesh mesh;
    if (points.size() < 2) return mesh;

    // The first and last rings shrink to a point, which closes the ends.
    Vec3 across = Normalized({0.3f, 0.9f, 0.2f});
    AddRings(mesh, segments + 3, sides, [&](int ring, int side) {
        // With 4 segments, rings 1 to 5 run from 0 to 1; the end rings 0 and 6 are clamped to the
        // same places as their neighbours.
        const float t = Clamp01(float(ring - 1) / float(segments));
        const float radius = Lerp(startRadius, endRadius, t);
        const Vec3 center = AlongCurve(points, t);
        const Vec3 along = Normalized(AlongCurve(points, t + 0.01f) - AlongCurve(points, t - 0.01f));
        if (ring == 0 || ring == segments + 2) {
            const Vec3 outward = ring == 0 ? -along : along;
            return Vertex{center + outward * radius * 0.6f, outward};
        }
        // Turning the previous ring's direction just enough to stand square to the curve keeps the
        // tube from twisting. Repeating it for the other sides of a ring changes nothing of note.
        across = Normalized(across - along * glm::dot(across, along));
        const Vec3 around = Heading(float(side) / float(sides));
        const Vec3 normal = across * around.z + glm::cross(along, across) * around.x;
        return Vertex{center + normal * radius, normal};
    });
    return mesh;
}

Mesh Extrusion(const Outline& outline, float depth, float bevel) {
    const std::vector<Corner> corners = Corners(Anticlockwise(outline), true);
    // The bevel adds to the depth: a depth of 1 and a bevel of 0.1 put the sides between -0.5 and
    // 0.5 and the faces at -0.6 and 0.6.
    const float face = depth / 2 + bevel;
    Mesh mesh;
    AddRings(mesh, 4, int(corners.size()), [&](int ring, int side) {
        const Corner& corner = corners[side];
        const float end = ring < 2 ? -1 : 1;
        // The outer rings keep the outline itself and face along z, while the inner two stand out
        // by the bevel. Without a bevel, each outer ring falls on its neighbour and the strip
        // between them has no area.
        if (bevel > 0 && (ring == 0 || ring == 3)) return Vertex{{corner.point, end * face}, kForward * end};
        return Vertex{{corner.point + corner.miter * bevel, end * depth / 2}, {corner.normal, 0}};
    });
    for (float end : {-1.0f, 1.0f}) {
        AddFill(mesh, outline, [&](Vec2 point) { return Vertex{{point, end * face}, kForward * end}; });
    }
    return mesh;
}

Mesh Polygon(const Outline& outline) {
    Mesh mesh;
    AddFill(mesh, outline, [](Vec2 point) { return Vertex{OnGround(point), kUp}; });
    return mesh;
}

Mesh Walls(const Outline& outline, float height, float topScale) {
    const std::vector<Corner> corners = Corners(Anticlockwise(outline), true);
    Mesh mesh;
    AddRings(mesh, 2, int(corners.size()), [&](int ring, int side) {
        const Vec3 foot = OnGround(corners[side].point);
        // The top is scaled about the origin, so an outline off centre also shifts. These level
        // normals only tell `Faceted` which side is outside; it works out the slanted ones.
        return Vertex{ring == 0 ? foot : foot * topScale + kUp * height, OnGround(corners[side].normal)};
    });
    return Faceted(mesh);
}

Mesh Faceted(const Mesh& mesh) {
    Mesh faceted;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction to normalize.
        if (normal == kZero) continue;
        // The old normals choose the side, so the order of the corners does not matter; that order
        // is kept as it was.
        normal = glm::normalize(glm::dot(normal, a.normal + b.normal + c.normal) < 0 ? -normal : normal);
        for (Vec3 position : {a.position, b.position, c.position}) {
            faceted.indices.push_back(std::uint32_t(faceted.vertices.size()));
            faceted.vertices.push_back({position, normal});
        }
    }
    return faceted;
}

}  // namespace engine::shapes
