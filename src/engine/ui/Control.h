#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

/// A widget that answers to the finger. It receives the touches that begin in its object's rectangle, or on anything
/// under it that catches taps, and keeps each until it ends. Points are pixels. All of it works at time scale 0.
class Control : public Widget {
public:
    UiRect& Frame() const { return Object().Get<UiRect>(); }

    /// Also false under a canvas group that is not interactable. Such a control catches touches and ignores them.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Where to tap it.
    Vec2 ScreenPoint() const { return Frame().ScreenPoint(); }
    /// Whether a tap there would work now: the control is shown, interactable, on the screen and not covered.
    bool IsReachable() const { return IsReachableAt(ScreenPoint()); }
    bool IsReachableAt(Vec2 point) const;

    bool CatchesTaps() const override { return true; }

protected:
    bool IsInteractableSelf() const { return _interactable; }

private:
    friend class UiSystem;

    virtual void OnPointerDown(Vec2 /*point*/) {}
    /// Every frame in which the finger stays down.
    virtual void OnPointerHeld(Vec2 /*point*/) {}
    /// `isTap` is false when the finger has left the control, or the touch was taken from it.
    virtual void OnPointerUp(bool /*isTap*/) {}

    bool _interactable = true;
};

}  // namespace engine
