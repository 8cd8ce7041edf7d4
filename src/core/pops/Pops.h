#pragma once

#include <optional>

#include "core/Game.h"

// The pop with which nearly everything in the game arrives and leaves. The defaults are the usual values, so most
// callers write `DoPopUp(object)`, `DoPulse(object)` or `DoPopDown(object)`, and delay or follow the tween they get.

namespace core {

inline constexpr float kPopDuration = 0.3f;
inline constexpr float kPopOvershoot = 1.1f;

struct PopUpOptions {
    float duration = kPopDuration;
    float percent = kPopOvershoot;  ///< The peak, as a multiple of the target.
    Action onPopped;                ///< Runs at the peak.
    /// The object's first-seen scale unless set; `kZero` means the scale it has now.
    std::optional<Vec3> target;
    bool fromZero = true;
    bool kill = true;          ///< Stops the object's previous pop where it stands.
    float startShare = 0.75f;  ///< Of the duration: growing to the peak...
    float endShare = 0.25f;    ///< ...and settling.
};

struct PopDownOptions {
    float duration = kPopDuration;
    float percent = kPopOvershoot;
    Action onPopped;
    bool kill = true;
    float endScale = 0;
    Vec3 startScale = kZero;  ///< What the peak is a multiple of; zero means the scale the object has now.
};

/// Grows past the target and settles on it.
Sequence DoPopUp(GameObject& object, PopUpOptions options = {});
/// A pop-up that starts from the present scale: a nudge for what is showing, a way back for what is shrinking.
Sequence DoPulse(GameObject& object, PopUpOptions options = {});
/// Swells briefly and shrinks away. The object stays active.
Sequence DoPopDown(GameObject& object, PopDownOptions options = {});
/// Stops the object's pop and shrinks it to nothing at once, ready for a later pop-up.
void PopDownAtOnce(GameObject& object);

/// The scale the object had when it was first asked for or popped: its normal size. An object that was never seen at
/// any size but zero counts as 1. What is remembered of an object goes with it.
Vec3 GetSetInitialScale(const GameObject& object);

}  // namespace core
