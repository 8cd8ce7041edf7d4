#pragma once

#include "art/land/Ground.h"

namespace art {

/// Brown rails; tall white rails for horses; low white rails for the young; pickets; round logs; a dry-stone wall.
NAMED_ENUM(FenceStyle, Ranch, White, Low, Picket, Log, Stone);

inline constexpr float kFenceThickness = 0.24f;

/// Runs straight from each (x, z) corner to the next. Built anew on each call.
ModelRef FenceModel(const Polyline& corners, FenceStyle style = FenceStyle::Ranch);

}  // namespace art
