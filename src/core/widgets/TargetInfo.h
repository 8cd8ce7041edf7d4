#pragma once

#include "core/Game.h"

namespace core {

/// What the pointers at the screen's border keep for each thing they point to.
struct TargetInfo {
    Handle<GameObject> Pointer;
    engine::Tween Tween;
    bool WasDisabled = false;
    bool Rotate = false;  ///< The pointer turns towards its target.
};

}  // namespace core
