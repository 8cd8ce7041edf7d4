#include "meta/paint/PaintBrush.h"

#include <cmath>

#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/ui/Canvas.h"
#include "level/progress/SimpleProgressCaller.h"

namespace meta {
namespace {

/// How far above the finger the brush is aimed, in units of the screen canvases.
constexpr float kAboveFinger = 150;
/// A brush further than this from where it should be is put there at once.
constexpr float kLongestGlide = 3;

/// The least turn that takes `from` to `to`, both of length 1.
Quat TurnBetween(Vec3 from, Vec3 to) {
    const float cosine = std::clamp(glm::dot(from, to), -1.f, 1.f);
    Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) {
        if (cosine > 0) return kNoRotation;
        axis = std::abs(from.x) < 0.9f ? glm::cross(from, kRight) : glm::cross(from, kForward);
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

}  // namespace

void PaintBrush::SetSize(float paintSize, float brushSize) {
    _setup.paintSphere->Object().SetLocalScale(paintSize);
    _setup.modelTr->SetLocalScale(brushSize);
}

void PaintBrush::SetOffset(float offset, float offsetDown) {
    _setup.offset = offset;
    _setup.offsetDown = offsetDown;
    // The bristles' tip and the paint ball hang below the brush by as much as it is lowered, so that they meet the
    // surface just when it is down.
    _setup.paintSphere->Object().SetLocalPosition({0, -offsetDown, 0});
    _setup.modelTr->SetLocalPosition({0, -offsetDown, 0});
}

void PaintBrush::FaceFrom(PaintableSurface& surface) {
    const Vec3 front = Normalized(surface.Object().Rotation() * -kForward);
    const Bounds bounds = surface.WorldBounds();
    const Ray inwards{bounds.Center() + front * glm::length(bounds.Size()), -front};
    const std::optional<PaintableSurface::Hit> hit = surface.RaycastOwn(inwards);
    const Vec3 onSurface = hit ? hit->point : bounds.Center();
    Object().SetPositionAndRotation(onSurface + front * _setup.offset, TurnBetween(kUp, front));
}

void PaintBrush::OnEnabled() {
    _currentDrawDuration = 0;
    _setup.paintSphere->SetEnabled(false);
    _setup.rotatingTr->SetLocalRotation(kNoRotation);
    _shakeTween.Kill();
    _shakeTween =
        _setup.rotatingTr->ShakeRotation(_setup.shakeStrength, _setup.shakeDuration, _setup.shakeVibrato).SetLoops(-1);
    _shakeTween.SetPaused(true);
}

void PaintBrush::OnDisabled() {
    _shakeTween.Kill();
    _setup.rotatingTr->SetLocalRotation(kNoRotation);
}

void PaintBrush::OnFrame() {
    _currentDrawDuration += Time::Delta();
    const bool touched = Input::IsPointerDown();
    FollowTouch(touched);
    _shakeTween.SetPaused(!touched);
    if (touched) return;
    _setup.model->SetBool("Action", false);
    GameObject& shaken = *_setup.rotatingTr;
    shaken.SetLocalRotation(
        RotateTowards(shaken.LocalRotation(), kNoRotation, _setup.returnToInitialRotSpeed * Time::Delta()));
}

void PaintBrush::FollowTouch(bool touched) {
    const Camera* camera = Camera::FindMain();
    if (!camera) return _setup.paintSphere->SetEnabled(false);
    const Vec2 aim = Input::PointerPosition() + Vec2(0, kAboveFinger * Canvas::ScaleFactor());
    const std::optional<PaintableSurface::Hit> hit = PaintableSurface::Raycast(camera->ScreenToRay(aim), _setup.mask);
    // The ball paints only while the brush is being put down onto the surface, never on its way over to it.
    _setup.paintSphere->SetEnabled(touched && hit);
    if (!hit) return;

    const Vec3 target = hit->point + hit->normal * (touched ? _setup.offsetDown : _setup.offset);
    Vec3 position = MoveTowards(Object().Position(), target, _setup.moveSpeed * Time::Delta());
    if (Distance(position, target) > kLongestGlide) position = target;
    const Quat rotation = Object().Rotation();
    const Quat square = TurnBetween(Normalized(rotation * kUp), hit->normal) * rotation;
    Object().SetPositionAndRotation(position, RotateTowards(rotation, square, _setup.rotSpeed * Time::Delta()));
    _setup.model->SetBool("Action", true);
    if (touched && Input::PointerDelta() != Vec2(0)) Sounds::Play(SoundType::Brush);
    ReportProgress();
}

void PaintBrush::ReportProgress() {
    if (_setup.progressDraw.empty() || _currentDrawDuration < _setup.delayToProgress) return;
    if (SaveFile::Instance().GetProgress(_setup.progressDraw) != 0) return;
    level::ReportProgress(_setup.progressDraw);
}

}  // namespace meta
