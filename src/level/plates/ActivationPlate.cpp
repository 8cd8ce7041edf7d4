/*
 * Tracks one visit of the player to a plate: the trigger starts and ends it, and each frame fills
 * the bar while he is on the plate and the screen is untouched, or drains it once he has left. The
 * owner sets `CanActivate` and the custom fill, which decide whether the fill leads to activation
 * or stops at a partial share.
 */
#include "level/plates/ActivationPlate.h"

#include "core/pops/Pops.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "level/player/Player.h"

namespace level {
namespace {

// Per second.
constexpr float kShortfallSpeed = 2;
constexpr float kDrainSpeed = 3;

}  // namespace

void ActivationPlate::SetCustomFill(float percent) {
    _customFill = percent;
    _setup.bar->SetTint(percent > 0 ? _setup.redFill : _setup.defaultFill);
}

void ActivationPlate::OnExit() {
    _isIn = false;
    Hold(false);
    _activationStarted = false;
    OnLeaved.Invoke();
    // A completed visit starts over from empty; an unfinished one keeps its fill, which then
    // drains frame by frame.
    if (std::exchange(_activated, false)) _t = 0;
    ShowFill();
    DoPulse(*_setup.barParent);
}

void ActivationPlate::OnCreated() {
    GetSetInitialScale(*_setup.barParent);
    ShowFill();
}

void ActivationPlate::OnFrame() {
    // Evaluated each frame, because `CanActivate` is a public field that can change during a
    // visit.
    Hold(_isIn && CanActivate && !_activated);
    if (!_isIn) return Drain();
    if (!Input::IsTouched()) Fill();
}

void ActivationPlate::OnDisabled() {
    _t = 0;
    Hold(false);
    _activated = _isIn = _activationStarted = false;
    ShowFill();
    _setup.barParent->KillTweens();
    _setup.barParent->SetLocalScale(GetSetInitialScale(*_setup.barParent));
}

void ActivationPlate::OnTriggerEnter(Collider& other) {
    if (_isIn || !Shared<PlayerRefSO>().IsOn(other.Object())) return;
    OnEntered.Invoke();
    _isIn = true;
}

void ActivationPlate::OnTriggerExit(Collider& other) {
    if (_isIn && Shared<PlayerRefSO>().IsOn(other.Object())) OnExit();
}

void ActivationPlate::Hold(bool holds) {
    // Passes on changes alone, so the player is not told the same thing every frame.
    if (std::exchange(_holds, holds) == holds) return;
    if (const Handle<Player> player = Shared<PlayerRefSO>().Instance()) player->StepOnPlate(holds);
}

void ActivationPlate::Fill() {
    if (CanActivate) {
        _t = MoveTowards(_t, _setup.activationTime, Time::Delta());
    } else if (_customFill > 0) {
        _t = MoveTowards(_t, _customFill, kShortfallSpeed * Time::Delta());
    }
    ShowFill();
    if (!std::exchange(_activationStarted, true)) OnActivationStarted.Invoke();
    // Comparing floats exactly works here, as `MoveTowards` ends on the target itself and does not
    // overshoot.
    if (!CanActivate || _activated || _t != _setup.activationTime) return;

    // Before anyone hears of it, since a listener may hide the plate.
    _activated = true;
    DoPopDown(*_setup.barParent);
    OnActivated.Invoke();
}

void ActivationPlate::Drain() {
    if (_t == 0) return;
    // At 3 per second, a full 0.75 s of fill is gone in 0.25 s.
    _t = MoveTowards(_t, 0.f, (CanActivate ? kDrainSpeed : kShortfallSpeed) * Time::Delta());
    ShowFill();
}

void ActivationPlate::ShowFill() {
    _setup.bar->SetFillAmount(CanActivate ? _t / _setup.activationTime : _t);
}

}  // namespace level
