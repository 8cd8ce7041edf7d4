#pragma once

#include "core/Game.h"

namespace engine {
class NavAgent;
}

namespace animals {
class BaseAnimal;
}

namespace level {

class SimpleRope;

/// An animal's end of a rope: it walks after its leader while the rope is taut, and coasts to a stop when it slackens.
class RopeFollower final : public Component {
public:
    struct Setup {
        Handle<NavAgent> agent;
        Handle<GameObject> stickPoint;  ///< Where the rope ends on the animal.
        float decelerationSpeed = 5;
        float minDistanceToTarget = 1;  ///< This near to the leader's hand it stops at once.
        float stopTime = 0.25f;         ///< Seconds for which it walks on after the rope has slackened.
        float targetSpeedPercent = 90;  ///< Of the leader's speed at the moment of tying.
    };

    explicit RopeFollower(Setup setup) : _setup(std::move(setup)) {}

    void SetAnimal(Handle<animals::BaseAnimal> animal) { _animal = std::move(animal); }
    animals::BaseAnimal* GetAnimal() const { return _animal.Get(); }
    GameObject& StickPoint() const { return *_setup.stickPoint; }
    bool IsHooked() const { return bool(_rope); }
    /// None while it is not tied.
    SimpleRope* Rope() const { return _rope.Get(); }

    // The rope calls these.

    void SetRope(SimpleRope& rope);
    void Unstick();
    void Free() { AnnounceBusy(false); }

private:
    void OnCreated() override;
    void OnFrame() override;

    void Coast();
    void AnnounceBusy(bool busy) const;

    Setup _setup;
    Handle<animals::BaseAnimal> _animal;
    Handle<SimpleRope> _rope;
    Vec3 _currentVelocity = kZero;
    float _moveTimer = 0;
    float _defaultSpeed = 0;
};

}  // namespace level
