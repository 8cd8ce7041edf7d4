/*
 * Moves the whirling loop, fills the aiming bar, throws the loop and draws the rope from catcher
 * to captive. `Catch` sets the catcher and starts the flight as a routine, while the late frame
 * redraws the rope for as long as a catcher is set. Clearing the catcher is what ends both. `Init`
 * has to come before `UnCaught`, which hands the catchable to the catcher.
 */
#include "level/lasso/LassoTarget.h"

#include "core/fillbars/FillBar.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "level/lasso/LassoCatcher.h"
#include "level/lasso/LassoCircle.h"
#include "level/player/PlayerRefSO.h"

namespace level {

// Snaps the loop into place; later changes of stance are followed at a limited speed.
void LassoCircle::Init(ILassoCatcher& catcher) {
    _catcher = catcher;
    Child().SetLocalPosition(Offset());
}

void LassoCircle::OnFrame() {
    Child().SetLocalPosition(MoveTowards(Child().LocalPosition(), Offset(), _setup.moveSpeed * Time::Delta()));
}

// Running counts only in the saddle: on foot the loop keeps one offset.
Vec3 LassoCircle::Offset() const {
    if (!_catcher) return kZero;
    if (!_catcher->IsMounted()) return _setup.stayOffset;
    return _catcher->IsRunning() ? _setup.rideRunOffset : _setup.rideIdleOffset;
}

// Meant to be called once a frame, since each call adds one frame's time: half a second takes
// about 30 calls at 60 frames a second.
void LassoTarget::PreCatchProcess(const Action& onComplete) {
    _currentFillBarDuration = MoveTowards(_currentFillBarDuration, _setup.fillBarDuration, Time::Delta());
    _setup.fillBar->SetCurrent(_currentFillBarDuration);
    _setup.fillBar->Show();
    if (_currentFillBarDuration < _setup.fillBarDuration) return;
    onComplete();
    ResetPreCatchProcess();
}

void LassoTarget::ResetPreCatchProcess() {
    _currentFillBarDuration = 0;
    _setup.fillBar->Hide();
}

void LassoTarget::Catch(ILassoCatcher& catcher, Action onComplete, LassoCircle& lasso) {
    OnCaughtStart.Invoke();
    _setup.line->SetEnabled(true);
    _catcher = catcher;
    _isCaught = false;
    // `TargetPoint` goes through `_catcher`, so that must be set first. The length then stays
    // fixed for this catch: 7 metres away gives 7, 2 metres gives the minimum of 3.
    _ropeLength = std::max(_setup.minLength, Distance(Point().Position(), TargetPoint().Position()));
    _tempTargetPos = Point().Position();

    _currentFlexibility = _setup.flexibilityFixed;
    Tween::Value(*this, _setup.flexibilityFixed, _setup.flexibility, _setup.flexibilityChangeSpeed,
                 [this](float value) { _currentFlexibility = value; })
        .SetDelay(_setup.flexibilityChangeDelay);

    lasso.Object().SetParent(nullptr);
    StartRoutine(Fly(lasso, std::move(onComplete)));
}

void LassoTarget::Pause(bool paused) {
    _setup.line->SetEnabled(!paused);
}

void LassoTarget::UnCaught() {
    // The catcher is told first, because `Release` forgets him.
    if (_catcher) _catcher->UnCatch(*_catchable);
    Release();
}

void LassoTarget::Release() {
    _catcher = nullptr;
    _isCaught = false;
    _setup.line->Clear();
    OnRelease.Invoke();
}

void LassoTarget::OnFirstFrame() {
    _setup.fillBar->Init(_setup.fillBarDuration, false);
}

void LassoTarget::OnLateFrame() {
    if (!_catcher) return;
    const Vec3 start = (_catcher->HasTarget() ? _catcher->HoldPoint() : _catcher->StickPoint()).Position();
    const Vec3 end = _isCaught ? Point().Position() : _tempTargetPos;
    // The cap keeps the distance within the rope's length. `IsStretched` reads it: a rope of 5
    // with a share of 0.95 is taut from 4.75.
    _distance = std::min(Distance(start, end), _ropeLength);
    _setup.curve.Hang(_ropePoints, start, end, _ropeLength, _currentFlexibility);
    _setup.line->SetPoints(_ropePoints);
}

Routine LassoTarget::Fly(Handle<LassoCircle> lasso, Action onComplete) {
    const Vec3 openScale = lasso->Child().LocalScale();
    for (float t = 0; t < 1;) {
        t += Time::Delta() / _setup.duration;
        _tempTargetPos = Lerp(TargetPoint().Position(), Point().Position(), t);
        if (lasso) {
            // Moves the whole loop so that its knot meets the rope's end: with the loop at 5, its
            // knot at 6 and the end at 10, the goal is 9.
            const Vec3 goal = lasso->Position() + _tempTargetPos - lasso->HoldPoint().Position();
            lasso->Object().SetPosition(
                MoveTowards(lasso->Position(), goal, _setup.lassoCircleMoveSpeed * Time::Delta()));
            lasso->Child().SetLocalScale(Lerp(openScale, openScale * _setup.lassoTargetScale, t));
        }
        co_await NextFrame();
        // He may have been released during the wait. The flight then ends without either callback,
        // before `TargetPoint` would use the missing catcher.
        if (!_catcher) co_return;
    }
    _isCaught = true;
    // The callback must leave the catcher set, as the event after it passes him on.
    onComplete();
    OnCaught.Invoke(*_catcher);
}

void LassoUnstickTrigger::OnTriggerEnter(Collider& other) {
    ICatchable* catchable = other.Object().Find<ICatchable>();
    if (catchable && catchable->LassoTarget().IsCaught()) {
        catchable->LassoTarget().UnCaught();
        OnUnstick.Invoke(*catchable);
    } else if (Shared<PlayerRefSO>().IsOn(other.Object())) {
        other.Object().FindInChildren<LassoCatcher>()->TryRelease(
            [this](ICatchable& captive) { OnUnstick.Invoke(captive); });
    }
}

}  // namespace level
