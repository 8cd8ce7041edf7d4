/*
 * Scrolls a list by moving its content along one axis, and works out how strongly a cue at either
 * end shows. The offset is not stored but read back from the content's position, so drags, flicks,
 * tweens and the wheel all act on one value. While a finger is down, the pointer calls move the
 * content and measure its speed. After release the late frame carries that speed on and springs
 * any overshoot back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/UiBatch.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 90;
constexpr float kOverdragShare = 0.35f;  ///< Of the finger's way past an end.
constexpr float kSpeedSmoothing = 0.5f;
constexpr float kFriction = 3;  ///< Exponential rates, per second.
constexpr float kSpringBack = 14;
constexpr float kRestSpeed = 5;

}  // namespace

float ScrollView::Offset() const {
    return glm::dot(Content().AnchoredPosition(), Axis());
}

// The axis may point backwards, hence its absolute value. Content 1000 long in a frame of 600
// gives 400, and content shorter than the frame gives 0.
float ScrollView::MaxOffset() const {
    return std::max(0.0f, glm::dot(Content().Size() - Frame().Size(), glm::abs(Axis())));
}

void ScrollView::SetOffset(float offset) {
    _speed = 0;
    MoveContent(std::clamp(offset, 0.0f, MaxOffset()));
}

Tween ScrollView::ScrollTo(float offset, float duration) {
    return Tween::Deferred(*this, duration, [this, offset] {
        return [this, offset, from = Offset()](float t) { SetOffset(glm::mix(from, offset, t)); };
    });
}

// An item 150 units below the middle adds 150 to the offset, before the ends limit it.
float ScrollView::OffsetOf(const GameObject& item) const {
    const Vec2 toMiddle = Frame().Area().Center() - Vec2(Object().ToLocal(item.Position()));
    return std::clamp(Offset() + glm::dot(toMiddle, Axis()), 0.0f, MaxOffset());
}

void ScrollView::OnLateFrame() {
    if (_isDragged) return;
    const float seconds = Time::UnscaledDelta();
    const float offset = Offset();
    const float overshoot = offset - std::clamp(offset, 0.0f, MaxOffset());
    if (overshoot == 0 && _speed == 0) return;

    const float spring = std::exp(-kSpringBack * seconds);
    _speed *= overshoot == 0 ? std::exp(-kFriction * seconds) : spring * spring;
    if (std::abs(_speed) < kRestSpeed && std::abs(overshoot) < 1) return SetOffset(offset);
    // With an overshoot of 40 and a frame of 1/60 s, the spring alone takes back about 8.3 units.
    MoveContent(offset + _speed * seconds - overshoot * (1 - spring));
}

void ScrollView::OnPointerDown(Vec2 point) {
    Tween::KillAll(*this);
    _isDragged = true;
    _speed = 0;
    _grabbedAt = glm::dot(Frame().FromScreen(point), Axis()) - Offset();
}

void ScrollView::OnPointerHeld(Vec2 point) {
    const float wanted = glm::dot(Frame().FromScreen(point), Axis()) - _grabbedAt;
    // A finger that asks for -100 gets -35.
    const float offset = glm::mix(std::clamp(wanted, 0.0f, MaxOffset()), wanted, kOverdragShare);
    const float seconds = Time::UnscaledDelta();
    // This must come before the move, since it compares the new offset with the old one. A frame
    // of no length would divide by zero.
    if (seconds > 0) _speed = Lerp(_speed, (offset - Offset()) / seconds, kSpeedSmoothing);
    MoveContent(offset);
}

void ScrollView::OnPointerUp(bool /*isTap*/) {
    _isDragged = false;
}

void ScrollView::TurnWheel(float notches) {
    SetOffset(Offset() - notches * kUnitsPerNotch);
}

void ScrollView::MoveContent(float offset) {
    Content().SetAnchoredPosition(Content().AnchoredPosition() + Axis() * (offset - Offset()));
}

float ScrollCue::Strength() const {
    const ScrollView* list = _setup.list.Get();
    if (!list) return 0;
    const float beyond = _setup.atStart ? list->Offset() : list->MaxOffset() - list->Offset();
    return Clamp01((beyond - kSlack) / _setup.reach);
}

void ScrollCue::Restyle(UiBrush& brush, const Rect& /*area*/) const {
    brush.tint.a *= Strength();
}

}  // namespace engine
