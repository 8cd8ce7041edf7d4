/*
 * Turns a newborn golden by chance on its first frame, offers money for it once the player has it
 * in his arms, and after a video or a ticket pays and removes the animal. The offer's view belongs
 * to the panel, so a newborn subscribes to its events only while its own offer stands and lets go
 * of them in Unsubscribe. A shared flag keeps a second newborn from turning while one is golden.
 * Being put down, a failed video or too long a wait ends in RevertGolden, which gives the animal
 * its old look and its ordinary handling back.
 */
#include "rewarded/golden/GoldenBaby.h"

#include <cmath>

#include <fmt/core.h>

#include "ads/offers/DefaultRv.h"
#include "ads/offers/RewardedPanel.h"
#include "animals/herd/BaseAnimal.h"
#include "animals/states/AnimalStates.h"
#include "core/analytics/Analytics.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/json/JsonBinding.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tickets/TicketsService.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/player/Player.h"
#include "level/zones/FillBarInteractable.h"

namespace rewarded {
namespace {

constexpr RewardedType kType = RewardedType::GoldenBaby;
constexpr float kHideDuration = 0.3f;

/// Whether some newborn of the running game is golden.
struct GoldenBabies {
    bool hasAny = false;
};

/// A kind written by its name; a record without one is for the first kind.
struct GoldenBabySettingsDto {
    std::string Type = NameOf(AnimalType{});
    float Chance = 0.1f;
    int Reward = 150;
    float Playtime = 120;
    float TimeToIncreaseReward = 600;
    JSON_MEMBERS(Type, Chance, Reward, Playtime, TimeToIncreaseReward);
};

// Needs a player to exist, as it dereferences the shared handle. Unsubscribe tests that handle
// itself instead, because it also runs while the newborn is being destroyed.
level::Player& ThePlayer() {
    return *Shared<level::PlayerRefSO>().Instance();
}

// None where no service is set. Both callers test for that and fall back to the video.
TicketsService* Tickets() {
    return Shared<TicketsServiceRefSO>().Instance().Get();
}

}  // namespace

int GoldenBabySettings::GetReward(float playTime) const {
    // Only whole periods count, so the reward climbs in steps. With 150, an addition of 300 and a
    // period of 600, a clock of 1300 gives floor(2.17) = 2 periods and 150 + 2 * 300 = 750. The
    // period divides, so it must not be zero.
    return int(std::floor(float(Reward) + float(RewardAddition) * std::floor(playTime / TimeBetweenRewardIncreasing)));
}

// The pointer stays good through a later Load, which rewrites fields in place and never resizes
// the list.
const GoldenBabySettings* AllGoldenBabiesLoadable::For(AnimalType type) const {
    const auto found = std::ranges::find(_data, type, &GoldenBabySettings::Type);
    return found == _data.end() ? nullptr : &*found;
}

void AllGoldenBabiesLoadable::Load(const std::string& json) {
    std::optional<std::vector<GoldenBabySettingsDto>> remote;
    try {
        remote =
            JsonSafeParser::Parse<std::vector<GoldenBabySettingsDto>>(TextOrRemote(json, Ruvel::GoldenBabyJsonParamV2));
    } catch (const platform::JsonError&) {
        // Nothing has been written to the settings yet, so text that can't be parsed leaves them
        // all as they were.
        return;
    }
    if (!remote) return;
    for (GoldenBabySettings& settings : _data) {
        const auto found = std::ranges::find_if(*remote, [&](const GoldenBabySettingsDto& dto) {
            return ParseEnum<AnimalType>(dto.Type) == settings.Type;
        });
        // This ends the whole loop, not just this kind's turn. If the list holds three kinds and
        // the remote text has only the first and the third, the first is updated and the third
        // keeps its old values.
        if (found == remote->end()) return;
        settings.BirthChance = found->Chance;
        settings.Reward = found->Reward;
        settings.MinimumPlaytimeForSpawn = found->Playtime;
        settings.TimeBetweenRewardIncreasing = found->TimeToIncreaseReward;
    }
}

void GoldenBabyView::SetReward(int reward) {
    // Beside the money's icon, as the other offers write what they pay.
    for (const Handle<Text>& text : _setup.rewardTexts) text->SetText(fmt::format("+{}", reward));
}

void GoldenBabyView::OnCreated() {
    RewardedView::OnCreated();
    // The clicks are passed on as the view's own events, so that the newborn on offer can come and
    // go as a listener without touching the buttons.
    _setup.goldenBabyButton->OnClick.Subscribe(this, [this] { GoldenBabyButtonClicked.Invoke(); });
    _setup.rvTicketsButton->OnClick.Subscribe(this, [this] { GoldenBabyTicketsButtonClicked.Invoke(); });
}

// The choice between ticket and video is made as the view shows and is not renewed while it
// stands, which is why UseTicket counts the tickets again.
void GoldenBabyView::BeforeShow() {
    const TicketsService* tickets = Tickets();
    const bool forTicket = tickets && tickets->HasTickets(1);
    Button& shown = forTicket ? *_setup.rvTicketsButton : *_setup.goldenBabyButton;
    Button& hidden = forTicket ? *_setup.goldenBabyButton : *_setup.rvTicketsButton;
    // BeforeHide left both buttons dead, so the one that shows must be made to answer again.
    shown.SetInteractable(true);
    shown.Object().SetActive(true);
    hidden.Object().SetActive(false);
}

// Hiding takes time, and a click during it must not start another sale.
void GoldenBabyView::BeforeHide() {
    _setup.goldenBabyButton->SetInteractable(false);
    _setup.rvTicketsButton->SetInteractable(false);
}

bool GoldenBaby::HasAnyGoldenBaby() {
    return Shared<GoldenBabies>().hasAny;
}

void GoldenBaby::OnCreated() {
    _parameters["Gold_baby_type"] = NameOf(_setup.animal->Type());
    // The override holds for newborns created before any has turned golden in this save, and only
    // with the remote switch on. BecomeGolden sets ShownOnce, after which later ones get the
    // ordinary settings.
    const bool firstEarlier = Ruvel::Introduction1StGoldenBabyEarlier() &&
                              !SaveFile::Instance().GoldenBabySaveData.ShownOnce && _setup.firstBabyOverrideSettings;
    _activeSettings = firstEarlier ? _setup.firstBabyOverrideSettings : _setup.settings;
}

void GoldenBaby::OnFirstFrame() {
    const Handle<ads::RewardedPanel> panel = Shared<ads::RewardedPanelRefSO>().Instance();
    if (!panel || !_activeSettings) return;
    _view = panel->GetViewByType<GoldenBabyView>(kType);
    // The one roll of this newborn's life. The conditions are tested first, so no number is drawn
    // when they fail; a chance of 0.1 lets about one in ten through.
    if (!CanBecomeGolden() || Rng().Range(0.f, 1.f) > _activeSettings->BirthChance) return;
    if (Shared<ads::RewardedConfig>().UseRemoteSettings() && !ads::RewardedSuccessGatePasses()) return;
    BecomeGolden();
}

void GoldenBaby::OnFrame() {
    // The wait counts only until the offer opens. A newborn that turned golden at 500 on the clock
    // reverts at 620 if it has not been offered by then.
    if (!_isGolden || _isOffered || ads::AdvertClock() - _goldenSince < kUnclaimedSeconds) return;
    // The fill bar must be let go of first, or filling it later would start an offer for an animal
    // that is no longer golden.
    Unsubscribe();
    RevertGolden();
}

void GoldenBaby::OnDestroyed() {
    Unsubscribe();
    // Another newborn may be the golden one, so an ordinary one must leave the flag alone as it
    // goes.
    if (_isGolden) Shared<GoldenBabies>().hasAny = false;
}

// Reads _activeSettings without a test, so the caller must have made sure that it is set, as
// OnFirstFrame does.
bool GoldenBaby::CanBecomeGolden() const {
    return !HasAnyGoldenBaby() && Shared<ads::RewardedConfig>().IsEnabled(kType) &&
           ads::AdvertClock() >= _activeSettings->MinimumPlaytimeForSpawn &&
           _setup.animal->IsIn<animals::BornState>() && _activeSettings->ProgressToActivate.IsReached();
}

void GoldenBaby::BecomeGolden() {
    _isGolden = true;
    _goldenSince = ads::AdvertClock();
    Shared<GoldenBabies>().hasAny = true;
    ads::AdsService::OnRewardedSuggested(kType, _parameters);
    _setup.shineEffect->Play();
    Sounds::Play(SoundType::GoldenBaby);
    _setup.animal->EnableInteractionOnlyWithPlayer();
    _cachedMaterials.clear();
    for (const Handle<ModelRenderer>& renderer : _setup.renderers) {
        // Kept in the order of the renderers, since RevertGolden puts them back by index.
        _cachedMaterials.push_back(renderer->Material());
        renderer->SetMaterial(_activeSettings->Material);
    }
    SaveFile::Instance().GoldenBabySaveData.ShownOnce = true;
    _setup.fillBarInteractable->OnInteractionComplete.Subscribe(this, &GoldenBaby::OnFillBarFilled);
}

void GoldenBaby::OnFillBarFilled() {
    _setup.fillBarInteractable->OnInteractionComplete.Unsubscribe(this, &GoldenBaby::OnFillBarFilled);
    level::Player& player = ThePlayer();
    // The bar was filled but the player is not holding this newborn, so there is nothing to offer
    // and it becomes ordinary at once.
    if (player.Item().Get() != &Object()) return RevertGolden();
    _isOffered = true;
    player.TakingFromHolder.Subscribe(this, &GoldenBaby::OnTakingFromHolder);
    _view->GoldenBabyButtonClicked.Subscribe(this, &GoldenBaby::Watch);
    _view->GoldenBabyTicketsButtonClicked.Subscribe(this, &GoldenBaby::UseTicket);
    // Fixed here, so that the sum on the button is the sum paid, even if a new period begins while
    // the video plays.
    _cachedReward = _activeSettings->GetReward(ads::AdvertClock());
    _view->SetReward(_cachedReward);
    _view->Show();
    Analytics::Design("RV_offer_opened", "Type", "Golden Baby");
}

void GoldenBaby::Watch() {
    // The animal may be gone by the time the video ends, so the callbacks hold a handle and test
    // it instead of using this directly.
    const Handle<GoldenBaby> self = this;
    ads::AdsService::ShowRewarded({.type = kType,
                                   .parameters = _parameters,
                                   .onSuccess =
                                       [self] {
                                           if (self) self->TradeForReward();
                                       },
                                   .onFail =
                                       [self] {
                                           // A failed video ends the offer just as putting the
                                           // newborn down does.
                                           if (self) self->OnTakingFromHolder();
                                       }});
}

void GoldenBaby::UseTicket() {
    TicketsService* tickets = Tickets();
    // The ticket may have gone since the button showed, as on another screen: the video takes its place.
    if (!tickets || !tickets->HasTickets(1)) return Watch();
    const Handle<GoldenBaby> self = this;
    tickets->UseTickets(
        1,
        [self] {
            if (self) self->TradeForReward();
        },
        kType);
}

void GoldenBaby::TradeForReward() {
    // Comes first because it drops the subscription to TakingFromHolder. Otherwise taking the sold
    // newborn from the player's arms below could be answered as if he had put it down.
    OnRemovedFromPlayer();
    Sounds::Play(SoundType::Money);
    _setup.money->Give(_cachedReward);
    Analytics::ResourceFlow(ResourceFlowType::Source, "GoldenBabyReward", _cachedReward, "Reward", "Money",
                            platform::ItemFlowReason::RewardedVideoAd);
    level::Player& player = ThePlayer();
    if (player.Item().Get() != &Object()) return;
    const Handle<animals::BaseAnimal> animal = _setup.animal;
    // The callback holds the animal and not this component, and tests it, since the animal may
    // have gone before the callback runs.
    player.TakeFromHolder(Object(), [animal](GameObject& /*item*/) {
        if (!animal) return;
        animal->RemoveMyData();
        animal->Object().Destroy();
    });
}

// Ends the offer but leaves the golden material and the player-only handling in place. A sold
// animal needs neither undone; for one that stays, OnTakingFromHolder calls RevertGolden next.
void GoldenBaby::OnRemovedFromPlayer() {
    _setup.shineEffect->Stop();
    _isGolden = false;
    _isOffered = false;
    Shared<GoldenBabies>().hasAny = false;
    Unsubscribe();
    if (_view) _view->Hide(kHideDuration);
}

void GoldenBaby::OnTakingFromHolder() {
    OnRemovedFromPlayer();
    RevertGolden();
}

void GoldenBaby::RevertGolden() {
    _setup.shineEffect->Stop();
    // After OnRemovedFromPlayer the flag is already cleared and _isGolden is false, so it is not
    // touched a second time.
    if (_isGolden) Shared<GoldenBabies>().hasAny = false;
    _isGolden = false;
    _setup.animal->DisableInteractionOnlyWithPlayer();
    // The saved materials are cleared afterwards, so a second call finds none and changes no
    // renderer.
    for (int i = 0; i < Count(_setup.renderers) && i < Count(_cachedMaterials); ++i) {
        _setup.renderers[i]->SetMaterial(_cachedMaterials[i]);
    }
    _cachedMaterials.clear();
}

// May run at any stage, also before anything was subscribed or when the bar, the player or the
// view no longer exists, hence the test of each.
void GoldenBaby::Unsubscribe() {
    if (_setup.fillBarInteractable) {
        _setup.fillBarInteractable->OnInteractionComplete.Unsubscribe(this, &GoldenBaby::OnFillBarFilled);
    }
    if (const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance()) {
        player->TakingFromHolder.UnsubscribeAll(this);
    }
    if (_view) {
        _view->GoldenBabyButtonClicked.UnsubscribeAll(this);
        _view->GoldenBabyTicketsButtonClicked.UnsubscribeAll(this);
    }
}

}  // namespace rewarded
