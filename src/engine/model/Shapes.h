#pragma once

#include <span>

#include "engine/model/Model.h"
#include "engine/model/Outlines.h"

/// The geometry behind `ModelBuilder`: colourless meshes about the origin. Their normals say which side is the front;
/// the builder winds the triangles to match, and drops those without area.
namespace engine::shapes {

/// `steps` is the number of bands around each edge; a radius of 0 gives a plain box.
Mesh RoundedBox(Vec3 size, float radius, int steps);
/// A unit sphere from its top down to `degrees` from it.
Mesh Dome(float degrees, int sides, int bands);
/// A unit sphere of twenty faces, or of eighty.
Mesh Icosphere(bool subdivided);
Mesh Lathe(std::span<const Vec2> profile, int sides);
Mesh Torus(float radius, float thickness, int segments, int sides);
/// Along a smooth curve through the points, with closed ends.
Mesh Tube(std::span<const Vec3> points, float startRadius, float endRadius, int segments, int sides);
Mesh Extrusion(const Outline& outline, float depth, float bevel);
/// The outline as (x, z), facing up.
Mesh Polygon(const Outline& outline);
/// The sides of a solid that rises from an outline on the ground to a scaled copy.
Mesh Walls(const Outline& outline, float height, float topScale);

/// Gives each triangle its own vertices and one normal.
Mesh Faceted(const Mesh& mesh);

}  // namespace engine::shapes
