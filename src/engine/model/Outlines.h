#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Random;

/// A closed line on a plane that does not cross itself, running either way round. Those below are centred on zero.
using Outline = std::vector<Vec2>;

Outline EllipseOutline(Vec2 radii, int points = 16);
/// With one tip pointing up.
Outline StarOutline(float outerRadius, float innerRadius, int tips = 5);
Outline HeartOutline(float halfWidth);
Outline RoundedRectOutline(Vec2 size, float cornerRadius, int pointsPerCorner = 4);
/// An uneven ellipse: a puddle, a patch of grass, the foot of a rock. `wobble` is a share of the radius, and
/// `squareness` runs from 0 (round) to 1 (a rectangle).
Outline BlobOutline(Random& random, Vec2 radii, int points = 24, float wobble = 0.13f, float squareness = 0);

Outline Scaled(Outline outline, Vec2 factors);
Outline Moved(Outline outline, Vec2 offset);
/// Moved out by `by` all round, or in by a negative one, each corner mitred so that its edges stay parallel.
Outline Grown(const Outline& outline, float by);
/// Positive when the outline runs from +x towards +y.
float SignedArea(const Outline& outline);
/// How far a point is from what the outline encloses; 0 inside it.
float DistanceTo(const Outline& outline, Vec2 point);
/// Three indices into the outline for each triangle that fills it.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

}  // namespace engine
