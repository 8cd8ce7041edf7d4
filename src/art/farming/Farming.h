#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/model/Model.h"

/// What fields are made of, and what moves on them and in their factories.
namespace art {

using namespace engine;

/// The side of one patch of a field.
inline constexpr float kCellSize = 1.3f;
inline constexpr float kFurrowHeight = 0.16f;

/// Unplowed earth in a frame of logs.
ModelRef FieldBed(Vec2 size);
/// One plowed patch.
ModelRef Furrow();
/// A full-grown rosette of leaves, for any crop to sit in.
ModelRef CropLeaves();

/// A sulky that faces +z and drags a row of blades `width` across, whose ends "WingLeft" and "WingRight" fold up about
/// z. Marks "Seat", "Horse" and "Blades".
ModelRef PlowCar(float width);
/// Float "Speed", in units a second.
AnimatorGraphRef PlowCarGraph();

/// For `Factory`: bool "Progress".
AnimatorGraphRef FactoryGraph();

ModelRef GoodsCrate();

}  // namespace art
