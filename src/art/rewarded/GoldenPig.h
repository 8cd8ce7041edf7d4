#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/model/Model.h"

namespace art {

using namespace engine;

/// A piglet all of gold, light where it was light and deep where it was dark; its eyes stay as they are.
ModelRef GoldenPigModel();
/// For `GoldenPigModel`, which the young pig's clips play: float "MoveSpeed" (about 0.9 trots, 1.5 gallops), bool
/// "IsRunning" (its tail whirls), trigger "CalfPose" (curled up in somebody's arms, for good).
AnimatorGraphRef GoldenPigGraph();

}  // namespace art
