#pragma once

#include "engine/model/Model.h"

namespace art {

using namespace engine;

/// The sheriff's post, where he waits to be hired: a notice board on two posts under a little roof, with his star.
/// About 2.4 tall and 1.8 wide, its face towards +z.
ModelRef SheriffStand();
/// What it takes on the ground.
inline constexpr Vec2 kSheriffStandFootprint{1.9f, 0.5f};

}  // namespace art
