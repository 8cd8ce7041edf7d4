#include "meta/map/MapPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Joystick.h"
#include "platform/Haptics.h"

namespace meta {
namespace {

constexpr float kLightestPush = 0.01f;
/// His pace on a plate. Crossing one at full gallop then takes longer than a player takes to lift his finger once he
/// sees that the rider is on it.
constexpr float kPlatePace = 0.5f;

}  // namespace

void MapPlayer::OnCreated() {
    _setup.heroAnimator->SetLayerWeight("Legs", 0);
    _setup.heroAnimator->SetLayerWeight("Ride", 1);
    _setup.horseAnimator->On("OnStep").Subscribe(this, [] { Shared<platform::Haptics>().Play(); });
}

void MapPlayer::OnFirstFrame() {
    // Any sooner, and the horse's animator would take the cowboy's parts for its own.
    _setup.heroAnimator->Object().SetParent(_setup.seat.Get(), false);
}

void MapPlayer::OnFrame() {
    const float push = glm::length(_setup.mapJoystick->Direction());
    _setup.heroAnimator->SetFloat("Speed", push);
    _setup.horseAnimator->SetFloat("Speed", push);
    const bool isMoving = push > kLightestPush;
    const float step = Time::Delta() / (isMoving ? _setup.acceleration : _setup.deceleration);
    _currentAcceleration = MoveTowards(_currentAcceleration, isMoving ? 1.f : 0.f, step);
}

void MapPlayer::OnFixedStep() {
    const Vec2 input = _setup.mapJoystick->Direction();
    const GameObject& eye = Camera::Main().Object();
    const Vec3 direction = Normalized(Flat(eye.Forward())) * input.y + Flat(eye.Right()) * input.x;
    if (input != Vec2(0)) {
        const float turn = _setup.maxRotSpeed * Time::Delta();
        Object().SetRotation(RotateTowards(Object().Rotation(), LookRotation(direction), turn));
    }
    const float pace = _platesUnderfoot > 0 ? kPlatePace : 1;
    _setup.rigidbody->SetVelocity(direction * _setup.maxSpeed * _currentAcceleration * pace);
}

}  // namespace meta
