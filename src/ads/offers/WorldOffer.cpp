/*
 * Decides when a player standing on an offer has waited long enough for it to open, and scales the
 * banner above it. Trigger callbacks record whether he is in the volume; each frame the trigger
 * moves its bar and raises `Stopped` once the bar is full and nothing blocks the popup. The banner
 * has a volume of its own and hears the trigger through `ProgressChanged` and
 * `TargetInRadiusChanged`. The floor given in the setup takes effect only through
 * `SetMaxProgress`.
 */
#include "ads/offers/WorldOffer.h"

#include "ads/offers/RewardedPanel.h"
#include "core/common/NumberText.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "level/player/Player.h"
#include "progression/tutorial/TutorialListSO.h"

namespace ads {
namespace {

constexpr float kApproachDuration = 0.25f;
constexpr float kEmphasisDuration = 0.5f;
constexpr float kStateFade = 0.1f;

const level::Player* PlayerOf(const Collider& collider) {
    return collider.Object().Find<level::Player>();
}

/// Offers wait for the end of the ranch's tutorial. A ranch without one, such as every ranch after the first, has none
/// to wait for, and its step's name stays empty.
bool IsTutorialRunning() {
    return !Shared<progression::TutorialListSO>().Steps.empty() &&
           SaveFile::Instance().tutorialStepName() != progression::TutorialListSO::kCompletedStep;
}

bool IsJoystickAtRest() {
    // With no joystick at all the bar can still fill, but `CanOpenWorldOffer` requires one and
    // keeps the offer shut.
    return !Joystick::Main() || Joystick::Main()->Direction() == Vec2(0);
}

}  // namespace

bool CanOpenWorldOffer() {
    if (Input::IsTouched() || UpgradeWatcher::IsHeld()) return false;
    if (IsTutorialRunning()) return false;
    const Joystick* joystick = Joystick::Main();
    if (!joystick || !joystick->IsEnabled() || !joystick->IsReachable()) return false;
    const Handle<RewardedPanel> panel = Shared<RewardedPanelRefSO>().Instance();
    return panel && !panel->IsOfferOpened();
}

void PlayerStayingTrigger::SetMaxProgress(float progress) {
    _maxProgress = progress;
    _minProgress = _openingProgress = _setup.minNormalizedProgress * progress;
    // With a floor share of 0.25 and `progress` 2, the bar runs from 0.5 to 2 at 0.75 units a
    // second, so it fills in 2 seconds. `progress` must be above 0, since it is the divisor here
    // and in the reports.
    _stepMultiplier = (progress - _minProgress) / progress;
}

void PlayerStayingTrigger::ResetProgress() {
    _playerInRadius = false;
    _stopped = false;
    _openingProgress = std::min(_minProgress, _maxProgress);
    ProgressChanged.Invoke(_openingProgress / _maxProgress);
}

void PlayerStayingTrigger::SetProgress(float value) {
    _openingProgress = std::clamp(value, _minProgress, _maxProgress);
    ProgressChanged.Invoke(_openingProgress / _maxProgress);
}

void PlayerStayingTrigger::Enable() {
    _enabled = true;
    // Stepping on and off is recorded while disabled but not announced, so a player already inside
    // is announced now.
    if (_playerInRadius) TargetInRadiusChanged.Invoke(true);
}

void PlayerStayingTrigger::OnCreated() {
    _openingProgress = _minProgress;
    _enabled = _setup.enableFromAwake;
}

void PlayerStayingTrigger::OnFrame() {
    if (!_enabled) return;
    const bool still = IsJoystickAtRest();
    if (still && _playerInRadius && _openingProgress < _maxProgress) {
        MoveProgress(Time::Delta() * _stepMultiplier);
    } else if (_openingProgress > _minProgress && !(still && _playerInRadius)) {
        MoveProgress(-Time::Delta() * _stepMultiplier);
    }
    // A full bar under a still player neither fills nor drains, so a blocked offer opens as soon
    // as the block ends.
    if (!_playerInRadius || _stopped || _openingProgress < _maxProgress || !CanOpenWorldOffer()) return;
    // Set before the event, so that a listener calling `ResetProgress` is not overruled
    // afterwards.
    _stopped = true;
    Stopped.Invoke();
}

void PlayerStayingTrigger::OnTriggerEnter(Collider& other) {
    const level::Player* player = PlayerOf(other);
    if (player && (_setup.canBeMounted || !player->IsMounted())) SetPlayerInRadius(true);
}

void PlayerStayingTrigger::OnTriggerExit(Collider& other) {
    // Mounting is not checked here: a player who mounted inside must still be let go, and one who
    // was never counted raises no event.
    if (PlayerOf(other) && _playerInRadius) SetPlayerInRadius(false);
}

void PlayerStayingTrigger::SetPlayerInRadius(bool inRadius) {
    _playerInRadius = inRadius;
    _stopped = false;
    if (_enabled) TargetInRadiusChanged.Invoke(inRadius);
}

void PlayerStayingTrigger::MoveProgress(float by) {
    _openingProgress = std::clamp(_openingProgress + by, _minProgress, _maxProgress);
    ProgressChanged.Invoke(_openingProgress / _maxProgress);
}

void RvInteractionView::SetReward(int reward) {
    if (std::exchange(_previousReward, reward) == reward) return;
    _setup.reward->SetText("+" + (_setup.prettify ? PrettifyNumber(reward) : std::to_string(reward)));
}

void RvInteractionView::Show(float duration) {
    _visible = true;
    if (_playerInRadius) ScaleBanner(1, duration);
}

void RvInteractionView::Hide(float duration) {
    _visible = false;
    ScaleBanner(0, duration);
}

void RvInteractionView::OnCreated() {
    _setup.bannerParent->SetLocalScale(0);
    if (!_setup.progressProvider) return;
    _setup.progressProvider->ProgressChanged.Subscribe(_setup.progress.Get(), &Image::SetFillAmount);
    _setup.progressProvider->TargetInRadiusChanged.Subscribe(this, [this](bool inRadius) {
        // The two volumes can differ. Without `CanShow`, a step out of the provider's radius
        // reported after the banner's own exit would grow the banner back to 1.
        if (CanShow()) ScaleBanner(inRadius ? _setup.maxScale : 1, kEmphasisDuration);
    });
}

void RvInteractionView::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    _playerInRadius = true;
    if (_visible) ScaleBanner(1, kApproachDuration);
}

void RvInteractionView::OnTriggerExit(Collider& other) {
    if (!PlayerOf(other)) return;
    _playerInRadius = false;
    ScaleBanner(0, kApproachDuration);
}

void RvInteractionView::ScaleBanner(float scale, float duration) {
    // Drops a scaling still under way, which would otherwise pull against the new one.
    _setup.bannerParent->KillTweens();
    _setup.bannerParent->ScaleTo(scale, duration);
}

void DefaultRvAnimator::Reveal() {
    _animator->Play("reveal");
}

void DefaultRvAnimator::Open() {
    _animator->CrossFade("open", kStateFade);
}

void DefaultRvAnimator::Hide() {
    _animator->CrossFade("hide", kStateFade);
}

}  // namespace ads
