#pragma once

#include "art/land/Ground.h"

namespace art {

/// Brown rails; tall white rails for horses; low white rails for the young; pickets; round logs; a dry-stone wall.
NAMED_ENUM(FenceStyle, Ranch, White, Low, Picket, Log, Stone);

/// Of a post; rails and pickets are thinner.
inline constexpr float kFenceThickness = 0.24f;

/// How wide a fence of this style stands, at its widest: a post with its leaning top, or the stones of a wall, which
/// are turned a little.
float ThicknessOf(FenceStyle style);

/// Runs straight from each (x, z) corner to the next. Built anew on each call.
ModelRef FenceModel(const Polyline& corners, FenceStyle style = FenceStyle::Ranch);

}  // namespace art
