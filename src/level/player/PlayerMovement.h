#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace level {

/// Moves an agent with the joystick, at once and as the camera sees it. The player has one mover and his horse another.
class PlayerMovement final : public Component {
public:
    static constexpr float DefaultSpeedModifierValue = 1;

    struct Setup {
        Handle<NavAgent> agent;
        Handle<Animator> animator;  ///< Told the direction of travel; the horse has none.
        bool isMount = false;
        /// Metres that his middle keeps out of an animal's body as he walks, so that he is never wrapped in her; 0
        /// lets him walk through them.
        float keepOff = 0;
    };

    explicit PlayerMovement(Setup setup) : _setup(std::move(setup)) {}

    /// Where the joystick points on the ground; its length, up to 1, is how far it is pushed.
    static Vec3 Steering();

    void ModifySpeed(float modifier) { _speedModifier = modifier; }
    void ResetSpeedModifier() { _speedModifier = DefaultSpeedModifierValue; }
    /// How hard it was steered in the last frame.
    float GetMovementMagnitude() const { return _lastMagnitude; }
    float KeepOff() const { return _setup.keepOff; }

private:
    void OnLateFrame() override;

    void Advance(Vec3 steering);
    void ShowDirection(Vec3 steering) const;

    Setup _setup;
    float _lastMagnitude = 0;
    float _speedModifier = DefaultSpeedModifierValue;
};

}  // namespace level
