#pragma once

#include "level/ropes/RopeCurve.h"

namespace engine {
class Animator;
class LineRenderer;
class NavAgent;
}  // namespace engine

namespace animals {
class BaseAnimal;
}

namespace level {

class RopeFollower;

/// The rope in a worker's hand. It leads one animal, and sags while that one keeps up.
class SimpleRope final : public Component {
public:
    struct Setup {
        Handle<GameObject> start;  ///< Where it leaves the hand.
        Handle<Animator> figure;   ///< Moves the hand; asked for its pose whenever the rope reads where the hand is.
        float ropeLength = 2;
        float flexibility = 1;  ///< The higher, the stiffer.
        RopeCurve curve;
        Handle<LineRenderer> line;
        Handle<NavAgent> agent;  ///< The worker's.
    };

    explicit SimpleRope(Setup setup) : _setup(std::move(setup)) {}

    /// Only for an empty rope.
    void StickTo(RopeFollower& follower);
    /// Unties the animal, which stays busy unless it was freed first.
    void Unstick();
    /// Tells its yard that the animal is no longer busy. It stays tied.
    void Free();
    /// True on tying, false on untying.
    Event<bool> OnStick;

    /// None while the rope is empty.
    animals::BaseAnimal* GetAnimal() const;
    RopeFollower* Follower() const { return _currentFollower.Get(); }
    /// The hand, as its figure last played.
    GameObject& Target() const;
    bool IsStretched() const { return _distance >= _setup.ropeLength; }
    float GetAgentSpeed() const;
    /// Where the worker who holds it stands.
    Vec3 HolderPosition() const;

private:
    /// After the animators, so that both ends are where they will be drawn.
    void OnLateFrame() override;

    Setup _setup;
    std::vector<Vec3> _ropePoints;
    float _distance = 0;
    Handle<RopeFollower> _currentFollower;
};

}  // namespace level
