/*
 * Collects input events as a queue of states and lets the game see one of them per frame. Events
 * change or append the newest pending state; `BeginFrame` moves the front one into `_now` and the
 * old one into `_before`. The began and ended queries compare those two, so they hold for one
 * frame.
 */
#include "engine/input/Input.h"

#include "engine/scene/Engine.h"

namespace engine {

Input::Input() {
    Engine::Current().At(Phase::Input).Subscribe(this, &Input::BeginFrame);
}

bool Input::IsTouched() {
    return Shared<Input>()._now.IsTouched();
}

bool Input::TouchBegan() {
    return IsTouched() && !Shared<Input>()._before.IsTouched();
}

bool Input::TouchEnded() {
    return !IsTouched() && Shared<Input>()._before.IsTouched();
}

bool Input::IsPointerDown() {
    return Shared<Input>()._now.down;
}

bool Input::PointerPressed() {
    return IsPointerDown() && !Shared<Input>()._before.down;
}

bool Input::PointerReleased() {
    return !IsPointerDown() && Shared<Input>()._before.down;
}

Vec2 Input::PointerPosition() {
    return Shared<Input>()._now.position;
}

Vec2 Input::PointerDelta() {
    const State& before = Shared<Input>()._before;
    // Zero in the frame of the press, so the jump to a new landing point is no movement.
    return before.down ? PointerPosition() - before.position : Vec2(0);
}

Vec2 Input::KeyAxis() {
    return Shared<Input>()._now.keys;
}

float Input::Wheel() {
    return Shared<Input>()._now.wheel;
}

Vec2 Input::ScreenSize() {
    return Shared<Input>()._screenSize;
}

void Input::Press(Vec2 point) {
    State& state = QueueState();
    state.down = true;
    state.position = point;
    // The finger lands where it landed: a drag that follows at once belongs to the next frame.
    _pressPending = true;
}

void Input::Drag(Vec2 point) {
    (_pressPending ? QueueState() : LatestState()).position = point;
}

void Input::Release() {
    // Judges by the newest state, pending or current; a release with no finger down adds nothing.
    if ((_pending.empty() ? _now : _pending.back()).down) (_pressPending ? QueueState() : LatestState()).down = false;
}

void Input::SetKeyAxis(Vec2 axis) {
    // Normalizing a zero vector would divide by zero. A diagonal (1, 1) becomes about (0.71,
    // 0.71).
    LatestState().keys = axis == Vec2(0) ? axis : glm::normalize(axis);
}

void Input::TurnWheel(float notches) {
    LatestState().wheel += notches;
}

void Input::BeginFrame() {
    _before = _now;
    _now.wheel = 0;
    if (_pending.empty()) return;
    _now = _pending.front();
    _pending.pop_front();
    // Once the press is taken, a later drag or release needs no extra frame.
    if (_pending.empty()) _pressPending = false;
}

Input::State& Input::LatestState() {
    return _pending.empty() ? QueueState() : _pending.back();
}

Input::State& Input::QueueState() {
    State next = _pending.empty() ? _now : _pending.back();
    // Position, finger and keys carry over, but notches belong to one frame and would otherwise
    // count twice.
    next.wheel = 0;
    _pressPending = false;
    return _pending.emplace_back(next);
}

}  // namespace engine
