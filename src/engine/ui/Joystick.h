#pragma once

#include "engine/scene/Hold.h"
#include "engine/ui/Control.h"

namespace engine {

/// A floating stick: its ring jumps to wherever a touch begins in the control's rectangle, and the knob follows the
/// finger from there. The steering keys push it too, unless a window covers it. Disabling it, or hiding its object,
/// releases the stick and hides the ring.
///
/// Nothing switches the hero's stick off directly: whatever takes the steering from the player keeps a
/// `HoldSteering()`, and the main stick is enabled exactly while nobody holds it. It reads still at once when taken,
/// and its enabled state follows at the start of the next frame, before its touches.
class Joystick final : public Control {
public:
    struct Setup {
        Handle<UiRect> ring;       ///< A child of the joystick, resting where it was placed.
        Handle<UiRect> knob;       ///< A child of the ring, anchored to its centre.
        float deadZone = 0.05f;    ///< Of the ring's radius.
        float handleRange = 0.6f;  ///< How far the knob travels, of the ring's radius.
        bool showsAtRest = false;
        bool isMain = true;
    };

    explicit Joystick(Setup setup) : _setup(std::move(setup)) {}

    /// The stick that steers the hero, or none.
    static Joystick* Main();
    /// Takes the steering from the player until the hold lets go.
    [[nodiscard]] static Hold HoldSteering();
    static bool IsHeld();

    /// x right and y up the screen, of length 0 to 1.
    Vec2 Direction() const { return _setup.isMain && IsHeld() ? Vec2(0) : _direction; }
    /// Lets go until the next touch.
    void Release();

private:
    enum class Grip { None, Finger, Keys };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerHeld(Vec2 point) override;
    void OnPointerUp(bool isTap) override;

    void FollowHolds();
    void FollowKeys();
    void Push(Vec2 direction);

    Setup _setup;
    Vec2 _restPosition{0};
    Vec2 _direction{0};
    Grip _grip = Grip::None;
};

}  // namespace engine
