/*
 * Steers a towed body one frame at a time. A taut line sends him to the hand or gives him a
 * velocity; a slack one backs him away from a holder too near, or lets that velocity fade.
 * Velocity and timer carry over between frames, so each body needs its own Towing.
 */
#include "level/ropes/Towing.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace level {

void Towing::Follow(NavAgent& agent, Vec3 hand, Vec3 knot, bool stretched, Vec3 holder) {
    const Vec3 toHand = hand - agent.Position();
    if (stretched) {
        // Pulled straight ahead, he would stand at the first fence between the two.
        if (Navigation::Raycast(agent.Position(), Flat(hand))) return agent.SetDestination(Flat(hand));
        // At most one unit long, so the destination set below stays just ahead of him.
        _currentVelocity = Flat(Normalized(toHand));
        _moveTimer = _setup.stopTime;
    } else if (DistanceXZ(agent.Position(), holder) < _setup.keepOff) {
        return BackAway(agent, holder - agent.Position());
    } else {
        Coast(Distance(hand, knot));
    }

    if (Normalized(_currentVelocity) != kZero) {
        const float turn = Time::Delta() * agent.AngularSpeed();
        agent.Object().SetRotation(RotateTowards(agent.Object().Rotation(), LookRotation(Flat(toHand)), turn));
    }
    agent.SetDestination(agent.Position() + _currentVelocity);
}

void Towing::BackAway(NavAgent& agent, Vec3 toHolder) {
    // Nothing is left to coast on once the holder is far enough away.
    _currentVelocity = kZero;
    _moveTimer = 0;
    // Straight over him, he backs out the way that he faces.
    const Vec3 away =
        Normalized(Flat(toHolder)) == kZero ? -Flat(agent.Object().Forward()) : -Normalized(Flat(toHolder));
    // An old path would lead him back against this move.
    agent.ResetPath();
    agent.Move(away * _setup.backingSpeed * Time::Delta());
    const float turn = Time::Delta() * agent.AngularSpeed();
    // He faces the holder while stepping backwards.
    agent.Object().SetRotation(RotateTowards(agent.Object().Rotation(), LookRotation(-away), turn));
}

void Towing::Coast(float gap) {
    if (gap <= _setup.minDistanceToTarget) _currentVelocity = kZero;
    if (_moveTimer > 0) {
        _moveTimer = MoveTowards(_moveTimer, 0, Time::Delta());
    } else {
        // At 0.02 seconds a frame and a deceleration of 5, each frame takes off a tenth of the
        // velocity.
        _currentVelocity = Lerp(_currentVelocity, kZero, Time::Delta() * _setup.decelerationSpeed);
    }
}

}  // namespace level
