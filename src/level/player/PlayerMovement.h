#pragma once

#include "core/Game.h"
#include "level/player/Bulk.h"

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
        /// What keeps out of the animals' bodies as it goes, so that none is ever wrapped round him or his horse.
        Berth berth;
    };

    explicit PlayerMovement(Setup setup) : _setup(std::move(setup)) {}

    /// Where the joystick points on the ground; its length, up to 1, is how far it is pushed.
    static Vec3 Steering();

    void ModifySpeed(float modifier) { _speedModifier = modifier; }
    void ResetSpeedModifier() { _speedModifier = DefaultSpeedModifierValue; }
    /// How hard it was steered in the last frame.
    float GetMovementMagnitude() const { return _lastMagnitude; }
    /// Whether what it moves stands as near to her body as its berth lets it get.
    bool IsAgainst(const Bulk& bulk) const;

private:
    void OnLateFrame() override;

    /// Says which way it went, as far as `steering` asked.
    Vec3 Advance(Vec3 steering);
    void ShowDirection(Vec3 steering) const;
    Pose Stance() const;

    Setup _setup;
    float _lastMagnitude = 0;
    float _speedModifier = DefaultSpeedModifierValue;
};

}  // namespace level
