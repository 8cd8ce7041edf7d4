/*
 * Steers by finger or by keys, and the finger wins. Both go through Push, and letting go goes
 * through Release, so the grip, direction, ring and knob change together. The main stick and the
 * steering holds sit in one shared record, which FollowHolds checks to enable or disable the
 * stick.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

// The holds live apart from the stick, so steering can be held before a main stick exists.
struct MainJoystick {
    Handle<Joystick> instance;
    Holds holds;
};

}  // namespace

Joystick* Joystick::Main() {
    return Shared<MainJoystick>().instance.Get();
}

Hold Joystick::HoldSteering() {
    return Shared<MainJoystick>().holds.Take();
}

bool Joystick::IsHeld() {
    return Shared<MainJoystick>().holds.IsHeld();
}

void Joystick::Release() {
    _grip = Grip::None;
    _direction = Vec2(0);
    // Grip and direction are already cleared, so the stick lets go even without its ring or knob.
    if (!_setup.ring || !_setup.knob) return;
    _setup.knob->SetAnchoredPosition(Vec2(0));
    _setup.ring->SetAnchoredPosition(_restPosition);
    _setup.ring->Object().SetActive(_setup.showsAtRest && IsEnabled());
}

void Joystick::OnCreated() {
    if (_setup.isMain) Shared<MainJoystick>().instance = this;
    // Must be read before the Release below, which moves the ring back to it.
    _restPosition = _setup.ring->AnchoredPosition();
    // Before the UI hands out the frame's touches, so that a finger put down as the last hold lets go steers.
    Engine::Current().At(Phase::Input).Subscribe(this, &Joystick::FollowHolds);
    Engine::Current().At(Phase::Pointer).Subscribe(this, &Joystick::FollowKeys);
    FollowHolds();
    Release();
}

void Joystick::OnEnabled() {
    Release();
}

void Joystick::OnDisabled() {
    Release();
}

void Joystick::OnPointerDown(Vec2 point) {
    _grip = Grip::Finger;
    _setup.ring->MoveToScreen(point);
    Push(Vec2(0));
}

void Joystick::OnPointerHeld(Vec2 point) {
    // After a Release under a resting finger, that finger steers no more until it is put down
    // again.
    if (_grip != Grip::Finger) return;
    // In ring radii: on a ring 200 wide, a point 50 to the right gives 0.5, and one 150 to the
    // right gives 1.5, cut to 1.
    const Vec2 pull = _setup.ring->FromScreen(point) / (_setup.ring->Size() * 0.5f);
    const float length = glm::length(pull);
    Push(length > _setup.deadZone ? pull / std::max(length, 1.0f) : Vec2(0));
}

void Joystick::OnPointerUp(bool /*isTap*/) {
    Release();
}

void Joystick::FollowHolds() {
    // Enabled should be the opposite of held, so equal values mean that the state is out of date.
    if (_setup.isMain && IsEnabled() == IsHeld()) SetEnabled(!IsHeld());
}

void Joystick::FollowKeys() {
    if (_grip == Grip::Finger || !IsActiveAndEnabled()) return;
    const Vec2 keys = Input::KeyAxis();
    if (keys == Vec2(0) || !IsInteractable()) {
        if (_grip == Grip::Keys) Release();
        return;
    }
    if (_grip == Grip::None && !IsReachable() && !IsReachableAt(_setup.ring->ScreenPoint())) return;
    _grip = Grip::Keys;
    Push(keys);
}

void Joystick::Push(Vec2 direction) {
    _direction = direction;
    _setup.ring->Object().SetActive(true);
    _setup.knob->SetAnchoredPosition(direction * _setup.ring->Size() * 0.5f * _setup.handleRange);
}

}  // namespace engine
