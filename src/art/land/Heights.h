#pragma once

#include "art/land/Ground.h"

namespace art {

/// A broad banded table of rock; a cluster of narrow towers; a round, grassy rise.
NAMED_ENUM(Landform, Mesa, Butte, Hill);

/// What a drawn landform leaves to be known of it.
struct LandformDrawing {
    std::vector<Vec3> ledges;     ///< Places on its top where something could grow.
    std::vector<Outline> ground;  ///< What it covers of the ground, about its centre; they may overlap.
};

/// Draws it about `center`, `size` being its two radii and its height. Its foot reaches about `kLandformFoot` times
/// the radii, a little further here and there.
LandformDrawing DrawLandform(ModelBuilder& m, const LandPalette& palette, Landform form, Vec2 center, Vec3 size);

inline constexpr float kLandformFoot = 1.25f;

}  // namespace art
