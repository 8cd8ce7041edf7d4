#pragma once

#include "engine/model/Model.h"

/// The small things that go with the cowboy.
namespace art {

using namespace engine;

/// The ring on the ground that tells him from everyone else.
ModelRef HeroRing();
/// A riding crop, held at its origin.
ModelRef DrivingStick();
/// Where his horse waits for him. The rail runs along x.
ModelRef HitchingRail();

}  // namespace art
