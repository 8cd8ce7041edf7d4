#pragma once

#include <optional>

#include "core/Game.h"
#include "engine/ui/Rect.h"

namespace core {

/// Where the middles of the pointers at the screen's border stand, with margins in canvas units: a rectangle in pixels.
Rect ScreenBorder(Vec2 margin);

/// The point of `border` in the direction of what the camera sees at `viewport`, mirrored through the middle of the
/// screen for what lies behind the camera.
Vec2 BorderPoint(Vec3 viewport, const Rect& border);

/// The nearest point to `point` along `border`, on its side and on round its corners, tried `step` pixels apart, where
/// a pointer that draws over `shape` (pixels about its middle) leaves every one of `kept` clear; `point` itself when
/// that does, and none when no point of the border does.
std::optional<Vec2> ClearAlongBorder(Vec2 point, const Rect& shape, const Rect& border, const std::vector<Rect>& kept,
                                     float step);

}  // namespace core
