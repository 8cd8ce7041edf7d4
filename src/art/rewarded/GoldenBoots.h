#pragma once

#include "engine/model/Model.h"

namespace art {

using namespace engine;

/// A pair of golden cowboy boots with stars on their shafts, as they wait on the ranch. About 0.6 across.
ModelRef GoldenBootsPair();
/// One golden boot over the hero's own, in the space of his leg: it hangs from the hip.
ModelRef GoldenBootOnLeg();

}  // namespace art
