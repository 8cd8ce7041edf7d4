#pragma once

#include "core/Game.h"

namespace core {

/// What the pointers at the screen's border keep for each thing they point to.
struct TargetInfo {
    Handle<GameObject> Pointer;
    engine::Tween Tween;
    bool WasDisabled = false;
    bool Rotate = false;  ///< The pointer turns towards its target.
    /// A part of the pointer that turns to point at its target while the pointer stands over it in the frame; none
    /// where the pointer has none.
    Handle<GameObject> Aim;
};

}  // namespace core
