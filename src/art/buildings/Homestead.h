#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/base/NamedEnum.h"
#include "engine/model/Model.h"

namespace art {

using namespace engine;

/// The walls of the cowboy's house; its porch adds `kPorchDepth` in front.
inline constexpr Vec2 kHomesteadSize{4.8f, 3.4f};
inline constexpr float kPorchDepth = 1.4f;
/// The looks of the house. Each has the same pieces, so that one can take another's place while it is being built.
NAMED_ENUM(HouseLook, Homestead, LogCabin, Adobe, BlueRanch);

/// A bare foundation, on which every other piece is a part of its own, so that it can be built bit by bit.
ModelRef Homestead(HouseLook look = HouseLook::Homestead);
/// The stakes and cord around a building site of that house.
ModelRef HomesteadStakes();

/// Its "Lid" swings about x. Marks "Mouth".
ModelRef TrashBin();
/// Bool "Open".
AnimatorGraphRef TrashBinGraph();

}  // namespace art
