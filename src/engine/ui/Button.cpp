/*
 * Shows a button sinking and rising, and reports presses and taps; pointer events only record the
 * held state and its time, from which `Restyle` works out the look at each drawing.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiBatch.h"

namespace engine {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.2f;

}  // namespace

void Button::Restyle(UiBrush& brush, const Rect& area) const {
    if (_setup.greysOut && !IsInteractableSelf()) brush.isGreyed = true;

    const auto elapsed = float(Time::UnscaledNow() - _changedAt);
    // Depth is 1 when fully sunk and 0 at rest; `OutBack` passes 1, so the rising button briefly
    // swells beyond its size.
    const float depth =
        _isHeld ? Clamp01(elapsed / kSinkSeconds) : 1 - Eased(Ease::OutBack, Clamp01(elapsed / kRiseSeconds));
    if (depth == 0) return;
    const float scale = glm::mix(1.0f, _setup.pressedScale, depth);
    // The shift of centre * (1 - scale) keeps the centre in place.
    brush.toCanvas *= Pose{.position = Vec3(area.Center() * (1 - scale), 0), .scale = Vec3(scale)}.Matrix();
}

void Button::OnPointerDown(Vec2 /*point*/) {
    SetHeld(true);
    OnPress.Invoke();
}

void Button::OnPointerUp(bool isTap) {
    SetHeld(false);
    if (!isTap) return;
    Shared<ButtonTaps>().OnClick.Invoke();
    OnClick.Invoke();
}

void Button::SetHeld(bool held) {
    _isHeld = held;
    _changedAt = Time::UnscaledNow();
}

}  // namespace engine
