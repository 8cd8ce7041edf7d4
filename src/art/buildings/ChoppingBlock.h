#pragma once

#include "engine/model/Model.h"

namespace art {

inline constexpr float kChoppingBlockHeight = 0.6f;
/// The butcher's tree stump.
engine::ModelRef ChoppingBlock();

}  // namespace art
