#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Taps on every button, heard before each button's own handlers: the one place for what all taps have in common, such
/// as their sound. Reached as `Shared<ButtonTaps>()`.
struct ButtonTaps {
    Event<> OnClick;
};

/// Something to tap. It sinks under the finger and turns grey while it is not interactable; both are only drawn, so
/// they never disturb a pop or a pulse of its object.
class Button final : public Control {
public:
    struct Setup {
        float pressedScale = 0.92f;
        bool greysOut = true;
    };

    Button() = default;
    explicit Button(Setup setup) : _setup(setup) {}

    /// The finger was lifted on the button that it pressed.
    Event<> OnClick;
    /// The finger came down on it.
    Event<> OnPress;
    bool IsHeld() const { return _isHeld; }

private:
    void Restyle(UiBrush& brush, const Rect& area) const override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(bool isTap) override;

    void SetHeld(bool held);

    Setup _setup;
    double _changedAt = -1;  ///< Unscaled time of the last press or release.
    bool _isHeld = false;
};

}  // namespace engine
