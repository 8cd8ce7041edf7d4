/*
 * Draws progress as a fill and scales the bar in and out. While enabled, it passes its provider's
 * events to Render, which also decides on visibility unless that is under manual control.
 */
#include "core/widgets/ProgressView.h"

#include "engine/ui/Image.h"

namespace core {
namespace {

constexpr float kVisibilityDuration = 0.25f;

}  // namespace

void ProgressView::Show(float duration) {
    SetVisible(true, duration);
}

void ProgressView::Hide(float duration) {
    SetVisible(false, duration);
}

void ProgressView::Render(float progress) {
    _setup.progress->SetFillAmount(progress);
    if (!_setup.manualVisibilityControl) UpdateVisibility(progress);
}

void ProgressView::UpdateVisibility(float progress) {
    const bool underWay = progress > 0 && progress < 1;
    // Only a change starts a tween; otherwise each progress event would restart the scaling.
    if (underWay != _visible) SetVisible(underWay, kVisibilityDuration);
}

void ProgressView::OnCreated() {
    Hide(0);
}

void ProgressView::OnEnabled() {
    if (_setup.progressProvider) _setup.progressProvider->ProgressChanged.Subscribe(this, &ProgressView::Render);
}

void ProgressView::OnDisabled() {
    if (_setup.progressProvider) _setup.progressProvider->ProgressChanged.Unsubscribe(this, &ProgressView::Render);
}

void ProgressView::SetVisible(bool visible, float duration) {
    _visible = visible;
    // A tween still running would pull the scale towards the earlier state.
    Object().KillTweens();
    Object().ScaleTo(visible ? kOne : kZero, duration);
}

}  // namespace core
