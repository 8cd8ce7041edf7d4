#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class Joystick;
class RigidBody;
}  // namespace engine

namespace meta {

/// The cowboy on horseback who rides across the map where its joystick points. Each hoofbeat is felt in the hand.
class MapPlayer final : public Component {
public:
    struct Setup {
        Handle<Animator> heroAnimator;
        Handle<Animator> horseAnimator;
        Handle<GameObject> seat;
        Handle<Joystick> mapJoystick;
        Handle<RigidBody> rigidbody;
        float maxSpeed = 9;          ///< Units a second.
        float maxRotSpeed = 540;     ///< Degrees a second.
        float acceleration = 0.5f;   ///< Seconds to full speed...
        float deceleration = 0.25f;  ///< ...and back.
    };

    explicit MapPlayer(Setup setup) : _setup(std::move(setup)) {}

    /// A plate that he rides onto slows him until he rides off, so that a finger lifted a moment late still leaves him
    /// on it. Each call to ride on is matched by one to ride off.
    void RideOnPlate(bool on) { _platesUnderfoot += on ? 1 : -1; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFixedStep() override;

    Setup _setup;
    float _currentAcceleration = 0;
    int _platesUnderfoot = 0;
};

}  // namespace meta
