#pragma once

#include "art/land/Ground.h"

namespace art {

/// A broad banded table of rock; a cluster of narrow towers; a round, grassy rise.
NAMED_ENUM(Landform, Mesa, Butte, Hill);

/// Draws it about `center`, `size` being its two radii and its height, and returns places on its top where something
/// could grow. Its foot reaches up to `kLandformFoot` times the radii.
std::vector<Vec3> DrawLandform(ModelBuilder& m, const LandPalette& palette, Landform form, Vec2 center, Vec3 size);

inline constexpr float kLandformFoot = 1.25f;

}  // namespace art
