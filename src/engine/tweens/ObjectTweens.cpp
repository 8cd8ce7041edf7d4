/*
 * Builds the tweens that move, turn, scale, jump and shake an object. Each method hands `Animate`
 * a getter, a setter and a function from the starting value and the progress to the new value.
 * Moves, turns to a rotation and scalings also supply a span, from which a speed-based tween works
 * out its seconds when it starts. Jumps and shakes replace the default ease with a linear one, as
 * their functions shape the motion themselves.
 */
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Apply = std::function<void(float)>;

/// Unlike `Lerp` and `Slerp`, these follow an ease that overshoots.
Vec3 Between(Vec3 from, Vec3 to, float t) {
    // At t = 1 the target itself is returned, since `from + (to - from)` may round to a
    // neighbouring value.
    return t == 1 ? to : from + (to - from) * t;
}

Quat Between(Quat from, Quat to, float t) {
    return t == 1 ? to : glm::normalize(glm::slerp(from, to, t));
}

/// Animates one property of an object: `valueAt` gets the value it started from and the progress.
template <class T, class ValueAt>
Tween Animate(GameObject& object, T (GameObject::*get)() const, void (GameObject::*set)(T), float duration,
              ValueAt valueAt) {
    // The outer function runs when the tween starts and reads `from` only then, so a delayed or
    // appended tween departs from where the object is by that time. The object can be held by
    // reference because a tween stops playing once its target is gone.
    return Tween::Deferred(object, duration, [&object, get, set, valueAt]() -> Apply {
        return [&object, set, valueAt, from = (object.*get)()](float t) { (object.*set)(valueAt(from, t)); };
    });
}

template <class T>
auto Towards(T to) {
    return [to](T from, float t) { return Between(from, to, t); };
}

auto Jumping(Vec3 to, float height, int jumps) {
    return [=](Vec3 from, float t) {
        // With 2 jumps, t = 0.25 gives arcs = 0.5 and along = 0.5, the top of the first arc at the
        // full `height`. At whole arcs the lift is 0, so each jump lands on the straight path.
        const float arcs = t * float(jumps);
        const float along = arcs - std::floor(arcs);
        return Between(from, to, t) + kUp * (4 * height * along * (1 - along));
    };
}

/// Dies away towards t = 1. The axes swing at different rates, so that the motion looks irregular.
Vec3 Wobble(float t, float swings) {
    // The sine is 0 at t = 0 and the last factor is 0 at t = 1, so a shake begins and ends at the
    // starting value.
    return glm::sin(Vec3(1, 1.31f, 0.77f) * (t * swings * kPi)) * (1 - t);
}

}  // namespace

Tween GameObject::MoveTo(Vec3 position, float duration) {
    return Animate(*this, &GameObject::Position, &GameObject::SetPosition, duration, Towards(position))
        .SetSpan([=, this] { return Distance(Position(), position); });
}

Tween GameObject::LocalMoveTo(Vec3 position, float duration) {
    return Animate(*this, &GameObject::LocalPosition, &GameObject::SetLocalPosition, duration, Towards(position))
        .SetSpan([=, this] { return Distance(LocalPosition(), position); });
}

Tween GameObject::RotateTo(Quat rotation, float duration) {
    return Animate(*this, &GameObject::Rotation, &GameObject::SetRotation, duration, Towards(rotation))
        .SetSpan([=, this] { return Angle(Rotation(), rotation); });
}

Tween GameObject::LocalRotateTo(Quat rotation, float duration) {
    return Animate(*this, &GameObject::LocalRotation, &GameObject::SetLocalRotation, duration, Towards(rotation))
        .SetSpan([=, this] { return Angle(LocalRotation(), rotation); });
}

Tween GameObject::RotateBy(Vec3 degrees, float duration) {
    // Scaling the angles, rather than blending two rotations, allows more than half a turn: 720
    // degrees makes two full circles, where `slerp` would find start and end alike.
    const auto turning = [degrees](Quat from, float t) { return from * Euler(degrees * t); };
    return Animate(*this, &GameObject::LocalRotation, &GameObject::SetLocalRotation, duration, turning)
        .SetSpan([degrees] { return Length(degrees); });
}

Tween GameObject::ScaleTo(Vec3 scale, float duration) {
    return Animate<Vec3>(*this, &GameObject::LocalScale, &GameObject::SetLocalScale, duration, Towards(scale))
        .SetSpan([=, this] { return Distance(LocalScale(), scale); });
}

Tween GameObject::JumpTo(Vec3 position, float height, int jumps, float duration) {
    // No span is given here, so `SetSpeedBased` would leave the duration in seconds.
    return Animate(*this, &GameObject::Position, &GameObject::SetPosition, duration, Jumping(position, height, jumps))
        .SetEase(Ease::Linear);
}

Tween GameObject::LocalJumpTo(Vec3 position, float height, int jumps, float duration) {
    const auto jumping = Jumping(position, height, jumps);
    return Animate(*this, &GameObject::LocalPosition, &GameObject::SetLocalPosition, duration, jumping)
        .SetEase(Ease::Linear);
}

Tween GameObject::ShakePosition(Vec3 strength, float duration, int vibrato) {
    // `vibrato` counts half-waves per second on the first axis: 0.5 seconds at 10 makes five.
    const auto shaking = [=](Vec3 from, float t) { return from + strength * Wobble(t, duration * float(vibrato)); };
    return Animate(*this, &GameObject::LocalPosition, &GameObject::SetLocalPosition, duration, shaking)
        .SetEase(Ease::Linear);
}

Tween GameObject::ShakeRotation(Vec3 degrees, float duration, int vibrato) {
    const auto shaking = [=](Quat from, float t) {
        return from * Euler(degrees * Wobble(t, duration * float(vibrato)));
    };
    return Animate(*this, &GameObject::LocalRotation, &GameObject::SetLocalRotation, duration, shaking)
        .SetEase(Ease::Linear);
}

Tween GameObject::PunchScale(Vec3 amount, float duration, int vibrato) {
    // One component of the wobble drives all three axes, so they pulse in step, in the proportions
    // of `amount`.
    const auto punching = [=](Vec3 from, float t) { return from + amount * Wobble(t, duration * float(vibrato)).x; };
    return Animate<Vec3>(*this, &GameObject::LocalScale, &GameObject::SetLocalScale, duration, punching)
        .SetEase(Ease::Linear);
}

}  // namespace engine
