#pragma once

#include "engine/model/Model.h"

namespace art {

/// The yellow of the guides.
inline constexpr engine::Color kSignalYellow = engine::Rgb(0xFFD42E);

/// Hangs over a place and points down at it; its tip is the origin.
engine::ModelRef PointerModel();
/// Lies level beside the hero and points along +z.
engine::ModelRef CompassArrowModel();
/// A flat slab a metre square, in the warm orange that no card on the ground has: scaled to a thin bar, four of them
/// frame the square that the hero has stopped just short of.
engine::ModelRef NearMissBarModel();

}  // namespace art
