#pragma once

#include "engine/model/Model.h"

namespace art {

/// The sign of motherhood. It stands upright, facing -z.
engine::ModelRef HeartModel();

}  // namespace art
