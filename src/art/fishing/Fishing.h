#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/model/Model.h"

namespace art {

/// A long rod with a reel, drawn about its grip along +z like a tool for the hand. Its part "Rod" bends from the grip
/// and the part "Tip" is where the line leaves it.
engine::ModelRef FishingRodModel();
/// Trigger "FishingThrow" (the cast), bool "FishingBiting" (the rod bows and jerks), trigger "FishingMissed".
engine::AnimatorGraphRef FishingRodGraph();
/// The float at the line's end, which bobs on the water.
engine::ModelRef BobberModel();

}  // namespace art
