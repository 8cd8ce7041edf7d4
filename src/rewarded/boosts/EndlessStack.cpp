/*
 * Runs the offer of a larger backpack for a limited time, and holds a one-time reward that fills
 * the feeders. The controller moves through three states in OnFrame: hidden, offered while the
 * warehouses are full enough, and active after a successful video. `_canBeVisible` and `_active`
 * tell them apart, and all times are read from the same advert clock. The reward itself changes
 * the backpack and the hero's aura, and must be deactivated to undo both. Load replaces the
 * settings' numbers with remote ones.
 */
#include "rewarded/boosts/EndlessStack.h"

#include <cmath>

#include "ads/offers/RewardedPanel.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/feeders/Feeder.h"
#include "core/json/JsonBinding.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/IConsumer.h"
#include "level/piles/Warehouse.h"
#include "level/player/PlayerRefSO.h"
#include "level/player/PlayerRvEffect.h"
#include "rewarded/feeders/FoodManager.h"

namespace rewarded {
namespace {

constexpr float kHideDuration = 0.3f;

struct EndlessStackSettingsDto {
    float Duration = 30;
    float DropTakeSpeed = 3;
    int Capacity = 5;
    float Cooldown = 15;
    JSON_MEMBERS(Duration, DropTakeSpeed, Capacity, Cooldown);
};

}  // namespace

void EndlessStackReward::Activate() {
    const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object();
    // The order matters: without a player the flag is not touched, so a later call can still
    // activate the reward.
    if (!player || std::exchange(_active, true)) return;
    player->Get<level::IConsumer>().Backpack().EnableEndlessCapacity(_settings->DropTakeSpeedMultiplier,
                                                                     _settings->CapacityAddition);
    if (auto* aura = player->Find<level::PlayerRvEffect>()) aura->AddSupporter(*this);
}

void EndlessStackReward::Deactivate() {
    // The flag is cleared before the player is looked up, so the reward ends even when the player
    // is gone. A second call does nothing.
    if (!std::exchange(_active, false)) return;
    const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object();
    if (!player) return;
    player->Get<level::IConsumer>().Backpack().DisableEndlessCapacity();
    if (auto* aura = player->Find<level::PlayerRvEffect>()) aura->RemoveSupporter(*this);
}

float EndlessStackController::ActiveTimeLeft() const {
    // With a duration of 30, activated at 100 and read at 112, 18 seconds are left. The result
    // goes negative once the time is over.
    return _setup.settings->offer.Duration + _activationTime - ads::AdvertClock();
}

void EndlessStackController::ShowSuggestedView() {
    _view->Show();
    ads::AdsService::OnRewardedSuggested(RewardedType::EndlessStack);
}

void EndlessStackController::HideSuggestedView() {
    _view->Hide(kHideDuration);
}

void EndlessStackController::ShowActiveView() {
    _activeView->Show();
}

void EndlessStackController::HideActiveView() {
    _activeView->Hide(kHideDuration);
}

void EndlessStackController::OnCreated() {
    if (!Shared<ads::RewardedConfig>().IsEnabled(RewardedType::EndlessStack)) Object().Destroy();
}

void EndlessStackController::OnFirstFrame() {
    ads::RewardedPanel& panel = *Shared<ads::RewardedPanelRefSO>().Instance();
    _view = panel.GetViewByType<ads::DefaultRvView>(RewardedType::EndlessStack);
    _activeView = panel.GetActiveView(RewardedType::EndlessStack);
    _view->RvButtonClicked.Subscribe(this, &EndlessStackController::OnRvButtonClicked);
}

void EndlessStackController::OnFrame() {
    const EndlessStackSettings& settings = *_setup.settings;
    const float clock = ads::AdvertClock();
    if (!_canBeVisible) {
        // The offer comes only when the cooldown has passed, the rewarded gate agrees and the
        // active warehouses are all full enough.
        if (clock - _visibilityChangeTime < settings.ShowCooldownAfterHide || !ads::RewardedSuccessGatePasses() ||
            !AllAtLeast(settings.WarehousesFullnessPercentToShow)) {
            return;
        }
        _canBeVisible = true;
        // The same field serves both waits: while hidden it is the start of the cooldown, and
        // while offered it is the start of the showing time.
        _visibilityChangeTime = clock;
        return InvokeShowRequest();
    }
    if (!_active) {
        // Rounded up, so that 0.2 seconds left still reads as 1 and zero appears only at the end.
        _view->SetTimer(int(std::ceil(settings.MaxShowDuration - (clock - _visibilityChangeTime))));
        // One warehouse running low is enough to withdraw the offer, as is the end of its showing
        // time. Once the reward is active, this check is no longer reached, so emptying the piles
        // does not cut it short.
        if (AnyAtMost(settings.WarehousesFullnessPercentToHide) ||
            clock - _visibilityChangeTime >= settings.MaxShowDuration) {
            _visibilityChangeTime = clock;
            _canBeVisible = false;
            InvokeHideRequest();
            // The window may be open at this moment, and would otherwise go on offering what has
            // been withdrawn.
            Shared<ads::RewardedPanelRefSO>().Instance()->RewardedOfferView().TryClose(this);
        }
        return;
    }
    // Held at zero, as the frame that ends the reward can come a little after its time.
    _activeView->SetTimer(int(std::ceil(std::max(ActiveTimeLeft(), 0.f))));
    if (ActiveTimeLeft() > 0) return;
    _active = false;
    _setup.reward->Deactivate();
    _canBeVisible = false;
    InvokeHideRequest();
}

bool EndlessStackController::AllAtLeast(float share) const {
    bool any = false;
    for (const Handle<level::Warehouse>& pile : _setup.warehouses) {
        if (!pile || !pile->Object().IsActive()) continue;
        if (pile->NormalizedFullness() < share) return false;
        any = true;
    }
    // Missing and inactive piles are skipped, so with none active the answer is false rather than
    // true for an empty set. For a share of 0.8, piles at 0.9 and 0.85 pass, while 0.9 and 0.7 do
    // not.
    return any;
}

bool EndlessStackController::AnyAtMost(float share) const {
    // With no active pile nothing counts as low, and the offer then stands until its showing time
    // ends.
    return std::ranges::any_of(_setup.warehouses, [share](const Handle<level::Warehouse>& pile) {
        return pile && pile->Object().IsActive() && pile->NormalizedFullness() <= share;
    });
}

void EndlessStackController::OnRvButtonClicked() {
    ads::RewardedPanel& panel = *Shared<ads::RewardedPanelRefSO>().Instance();
    if (panel.IsOfferOpened() || _active) return;
    // The callback comes after a video, by which time the controller may be gone; the handle then
    // turns it into nothing.
    const Handle<EndlessStackController> self = this;
    panel.RewardedOfferView().Show(this, _setup.settings->offer,
                                   {.type = RewardedType::EndlessStack,
                                    .onSuccess =
                                        [self] {
                                            if (self) self->ActivateRv();
                                        }},
                                   false);
    panel.RewardedOfferView().SetDuration(_setup.settings->offer.Duration);
}

void EndlessStackController::ActivateRv() {
    _view->DisableInteractions();
    _active = true;
    // The countdown starts here, after the video, so watching it costs none of the boost's time.
    _activationTime = ads::AdvertClock();
    _setup.reward->Activate();
    InvokeActivated();
}

void EndlessStackLoadable::Load(const std::string& json) {
    // Parsed into a separate object first, so that text which fails to parse leaves the present
    // settings whole instead of half replaced.
    std::optional<EndlessStackSettingsDto> remote;
    try {
        remote = JsonSafeParser::Parse<EndlessStackSettingsDto>(TextOrRemote(json, Ruvel::InfiniteStackJsonParam));
    } catch (const platform::JsonError&) {
        return;
    }
    if (!remote) return;
    _settings.offer.Duration = remote->Duration;
    _settings.DropTakeSpeedMultiplier = remote->DropTakeSpeed;
    _settings.CapacityAddition = remote->Capacity;
    _settings.ShowCooldownAfterHide = remote->Cooldown;
}

void FeedAllReward::Activate() {
    const Handle<FoodManager> food = Shared<FoodManagerRefSO>().Instance();
    if (!food) return;
    // Acts at once and keeps no state. Feeders that are gone or inactive, as in a part of the
    // ranch not yet open, are passed over.
    for (const Handle<animals::Feeder>& feeder : food->Feeders()) {
        if (feeder && feeder->Object().IsActive()) feeder->ReceiveFood(false, 1);
    }
    for (const Handle<animals::BirdFeeder>& feeder : food->BirdFeeders()) {
        if (feeder && feeder->Object().IsActive()) feeder->ReceiveFullFood();
    }
}

}  // namespace rewarded
