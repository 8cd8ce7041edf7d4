#pragma once

#include "level/ropes/Towing.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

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
        /// Moves the stick point; asked for its pose whenever the towing or the rope reads where that point is.
        Handle<Animator> figure;
        Towing::Setup towing;
        float targetSpeedPercent = 90;  ///< Of the leader's speed at the moment of tying.
    };

    explicit RopeFollower(Setup setup) : _setup(std::move(setup)), _towing(_setup.towing) {}

    void SetAnimal(Handle<animals::BaseAnimal> animal) { _animal = std::move(animal); }
    animals::BaseAnimal* GetAnimal() const { return _animal.Get(); }
    /// As its figure last played.
    GameObject& StickPoint() const;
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

    void AnnounceBusy(bool busy) const;

    Setup _setup;
    Handle<animals::BaseAnimal> _animal;
    Handle<SimpleRope> _rope;
    Towing _towing;
    float _defaultSpeed = 0;
};

}  // namespace level
