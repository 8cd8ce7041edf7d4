#pragma once

#include <functional>

#include "core/Game.h"

namespace engine {
class Control;
}

namespace tools {

using namespace engine;

/// A person at the screen: plays the running game by touch alone, a frame at a time. Tests and the playtester share
/// it. Every operation lets game time pass, and says whether it got what it was after.
class Hands {
public:
    static constexpr float kFrame = 1.f / 60;
    using Condition = std::function<bool()>;

    /// `step` runs one frame of `kFrame` seconds.
    explicit Hands(Action step) : _step(std::move(step)) {}

    void Wait(float seconds);
    bool WaitUntil(const Condition& condition, float timeout);

    /// Steers whoever the joystick moves round obstacles to the goal, or to the nearest place that can be reached,
    /// and lets go. The goal may move. An animal, whose body the hero walks round, is reached at her side. It stops
    /// early, and succeeds, once `enough` holds.
    bool WalkTo(const std::function<Vec3()>& goal, float tolerance, float timeout, const Condition& enough = {});
    /// Runs after the goal, also when he bumps into it, until `enough` holds, and says whether it did.
    bool Chase(const std::function<Vec3()>& goal, float timeout, const Condition& enough);
    /// Holds the stick straight towards the goal, round nothing, until `mover` stands within `tolerance` of it on the
    /// ground, as the rider on the map is steered; lets go, and says whether he got there.
    bool HeadFor(const std::function<Vec3()>& mover, Vec3 goal, float tolerance, float timeout);
    /// Holds the stick for one frame, towards a direction on the ground; its length, up to 1, is how hard.
    void Push(Vec3 direction);
    void Lift();

    void Tap(Vec2 screenPoint);
    /// Waits until a tap would reach the control, and taps it.
    bool Tap(Handle<Control> control, float timeout);

    /// Where the one being steered stands. It is the hero unless this is replaced, as on the map.
    std::function<Vec3()> steered = HeroPosition;

private:
    static Vec3 HeroPosition();
    static float HeroClearance();
    /// Whether the hero, or his horse, is as near as he gets to the animal that stands at `goal`.
    static bool IsAgainstAnimalAt(Vec3 goal);

    Action _step;
    Vec2 _pressedAt{0};
};

}  // namespace tools
