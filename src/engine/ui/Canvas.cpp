#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Vec2 ScreenInUnits() {
    return Input::ScreenSize() / Canvas::ScaleFactor();
}

}  // namespace

Canvas::Canvas(Setup setup)
    : UiRect(setup.space == CanvasSpace::Screen ? ScreenInUnits() : setup.size), _setup(setup) {}

float Canvas::ScaleFactor() {
    const Vec2 ratio = glm::max(Input::ScreenSize(), Vec2(1)) / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Mat4 Canvas::DrawMatrix(Quat cameraRotation) const {
    const Vec3 unit(_setup.unit);
    switch (_setup.space) {
        case CanvasSpace::Screen: return Object().WorldMatrix();
        case CanvasSpace::Upright: return Object().WorldMatrix() * Pose{.scale = unit}.Matrix();
        case CanvasSpace::Ground: return Object().WorldMatrix() * Pose{kZero, Euler({90, 0, 0}), unit}.Matrix();
        case CanvasSpace::FacingCamera: break;
    }
    return Pose{Position(), cameraRotation, Object().WorldScale() * unit}.Matrix();
}

void Canvas::OnEnabled() {
    if (IsOnScreen()) FitScreen();
    Shared<UiSystem>().Register(*this);
}

void Canvas::OnDisabled() {
    Shared<UiSystem>().Unregister(*this);
}

void Canvas::FitScreen() {
    SetSize(ScreenInUnits());
    const bool isScaledByOuterCanvas = Object().Parent() && Object().Parent()->FindInParents<Canvas>();
    if (isScaledByOuterCanvas) return;
    Object().SetPositionAndRotation(Vec3(Input::ScreenSize() * 0.5f, 0), kNoRotation);
    Object().SetLocalScale(ScaleFactor());
}

Tween CanvasGroup::FadeTo(float alpha, float duration) {
    return Tween::Deferred(*this, duration, [this, alpha] {
        return [this, alpha, from = Alpha()](float t) { SetAlpha(glm::mix(from, alpha, t)); };
    });
}

void CanvasGroup::Restyle(UiBrush& brush, const Rect& /*area*/) const {
    brush.tint.a *= _setup.alpha;
}

void RectMask::Restyle(UiBrush& brush, const Rect& area) const {
    brush.ClipTo(area);
}

}  // namespace engine
