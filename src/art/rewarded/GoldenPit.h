#pragma once

#include "engine/model/Model.h"

namespace art {

using namespace engine;

/// A pit gone golden: a ring of gold dust round a heap of nuggets, drawn over an ordinary pit and played by its clips.
/// About 2.3 across.
ModelRef GoldenPitModel();

}  // namespace art
