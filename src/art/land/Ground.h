#pragma once

#include <vector>

#include "art/land/LandPalette.h"
#include "engine/model/ModelBuilder.h"

/// What lies flat on the land, in thin layers that all stay below `kGroundTop`. Points and outlines are (x, z).
namespace art {

/// Markers and floors that lie on the ground go above this.
inline constexpr float kGroundTop = 0.035f;
inline constexpr float kRailGauge = 0.96f;
inline constexpr float kRailHeight = 0.2f;
inline constexpr float kRailBedWidth = 2;

/// An open line on the ground.
using Polyline = std::vector<Vec2>;

/// A smooth curve through at least two points, as points roughly `step` apart.
Polyline Smoothed(const Polyline& points, float step);

/// Bare ground between two corners, mottled lighter and darker, within a plain that runs on to the horizon.
void DrawPlain(ModelBuilder& m, const LandPalette& palette, Vec2 min, Vec2 max);

// These outlines are centred on zero and drawn about `center`.
void DrawLawn(ModelBuilder& m, const LandPalette& palette, const Outline& outline, Vec2 center);
void DrawDirt(ModelBuilder& m, Color color, const Outline& outline, Vec2 center);
void DrawPond(ModelBuilder& m, const LandPalette& palette, const Outline& outline, Vec2 center);

// These follow a line that is already smooth.
void DrawPath(ModelBuilder& m, const LandPalette& palette, const Polyline& line, float width);
/// Wheel tracks and hoof prints on a path.
void DrawRuts(ModelBuilder& m, const LandPalette& palette, const Polyline& line);
void DrawCreek(ModelBuilder& m, const LandPalette& palette, const Polyline& line, float width);
/// Ballast, rails, and a sleeper at each point of the line.
void DrawRails(ModelBuilder& m, const Polyline& line);

inline Vec3 OnGround(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

/// The yaw that turns +z along a direction on the ground.
float HeadingOf(Vec2 direction);

}  // namespace art
