#pragma once

#include "engine/animation/AnimatorGraph.h"

/// The animator graphs for `PersonModel`. In all of them people blink, idle out of step by the float "IdleOffset",
/// gesture on the triggers "Wave" and "Cheer" and while the bool "Talk" is set, and turn their heads towards the
/// camera.
namespace art {

using namespace engine;

/// For hired hands, the trader, the sheriff and quest givers.
///   floats   "Speed", in units a second
///   bools    "Rope", "Delivery", "CatchingBirds", "Sowing", "LassoIdle", "LassoFixed" (the throw)
///            "Dig", "Mine" and "RvIdle", on the layer "FullBodyWork"
///   trigger  "Jump", on the layer "Trolley"
///   layers   "Base Layer" and "Legs" at weight 1; "SowingLegs", "FarmCart", "Trolley" and "FullBodyWork" at 0
///   states   "seatPose"
///   triggers "FishingThrow" and "FishingMissed", and the bool "FishingBiting", on the layer "Fishing" at weight 0
///   events   "Thrown", "OnSowedAnimation", "OnDrippingEnded", "OnThrowComplete", "OnPickaxeHit"
/// Seated, a person's origin belongs on the seat. Tools are the game's to show.
AnimatorGraphRef WorkerGraph();

/// All that a worker's graph has, with "Speed" as the joystick's 0..1, and for the saddle
///   layer    "Ride", at weight 0
///   states   "start_ride_left", "start_ride_right", "finish_ride"
AnimatorGraphRef CowboyGraph();

/// Floats "Speed" (units a second) and "SpeedMod" (the pace of the walk).
AnimatorGraphRef CustomerGraph();

/// Float "Speed" (units a second), bools "Rope" and "Catched" (arms tied), trigger "Catch".
AnimatorGraphRef BanditGraph();

// For those who work on the spot, tool in hand, while the bool "Progress" is set.

AnimatorGraphRef MilkingGraph();
AnimatorGraphRef ShearingGraph();
/// Raises "OnHit" at each blow.
AnimatorGraphRef HammeringGraph();
/// Raises "OnHit" at each blow: "SpeedMod" times a second, so that float must be set.
AnimatorGraphRef ChoppingGraph();

}  // namespace art
