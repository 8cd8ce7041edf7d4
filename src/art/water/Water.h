#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/model/Model.h"

namespace art {

/// A little fish that heads along +z. Its origin belongs on the water, which hides its belly.
engine::ModelRef PondFishModel();
/// Floats "SpeedMod" (the pace of its tail) and "IdleOffset".
engine::AnimatorGraphRef PondFishGraph();

// An oval pond that can run dry; each call builds anew.

engine::ModelRef PondBedModel(engine::Vec2 size);
/// The surface is at its origin.
engine::ModelRef PondWaterModel(engine::Vec2 size);

}  // namespace art
