#pragma once

#include "engine/model/Model.h"

namespace art {

/// The yellow of the guides.
inline constexpr engine::Color kSignalYellow = engine::Rgb(0xFFD42E);

/// Hangs over a place and points down at it; its tip is the origin.
engine::ModelRef PointerModel();
/// Lies level beside the hero and points along +z.
engine::ModelRef CompassArrowModel();

}  // namespace art
