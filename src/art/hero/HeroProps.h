#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/model/Model.h"

/// The small things that go with the cowboy.
namespace art {

using namespace engine;

/// The ring on the ground that tells him from everyone else, around his feet and about as wide as his hat.
ModelRef HeroRing();
/// From his middle to the middle of the ring's band, which is `kHeroRingBand` wide.
inline constexpr float kHeroRingRadius = 0.73f;
inline constexpr float kHeroRingBand = 0.18f;
/// A riding crop, held at its origin.
ModelRef DrivingStick();
/// Where his horse waits for him. The rail runs along x.
ModelRef HitchingRail();
/// The ground it takes: its rail along x and what hangs from it.
inline constexpr Vec2 kHitchingRailSize{2.7f, 0.26f};
/// An open loop, lying flat, with its knot at `kLassoKnot`.
ModelRef LassoLoop();
inline constexpr Vec3 kLassoKnot{0, 0, -0.75f};
/// A stretch of rope that rises from a hand.
ModelRef LassoStem();
/// For `RailTrolley`: pumps its lever while the float "Speed" is 1.
AnimatorGraphRef TrolleyGraph();

}  // namespace art
