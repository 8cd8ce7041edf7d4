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

bool IsJoystickAtRest() {
    return !Joystick::Main() || Joystick::Main()->Direction() == Vec2(0);
}

}  // namespace

bool CanOpenWorldOffer() {
    if (Input::IsTouched() || UpgradeWatcher::IsHeld()) return false;
    if (SaveFile::Instance().tutorialStepName() != progression::TutorialListSO::kCompletedStep) return false;
    const Joystick* joystick = Joystick::Main();
    if (!joystick || !joystick->IsEnabled() || !joystick->IsReachable()) return false;
    const Handle<RewardedPanel> panel = Shared<RewardedPanelRefSO>().Instance();
    return panel && !panel->IsOfferOpened();
}

void PlayerStayingTrigger::OnFrame() {
    const float target = _playerInRadius && IsJoystickAtRest() ? 1 : 0;
    if (_openingProgress == target) return;
    _openingProgress = MoveTowards(_openingProgress, target, Time::Delta() / _setup.fillDuration);
    ProgressChanged.Invoke(_openingProgress);
}

void PlayerStayingTrigger::OnTriggerEnter(Collider& other) {
    const level::Player* player = PlayerOf(other);
    if (player && (_setup.canBeMounted || !player->IsMounted())) SetPlayerInRadius(true);
}

void PlayerStayingTrigger::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) SetPlayerInRadius(false);
}

void PlayerStayingTrigger::SetPlayerInRadius(bool inRadius) {
    _playerInRadius = inRadius;
    if (IsEnabled()) TargetInRadiusChanged.Invoke(inRadius);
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
