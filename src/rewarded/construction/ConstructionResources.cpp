/*
 * Offers the hero piles of the material that the current building still needs, in return for a
 * rewarded offer. The manager waits for the saved time and for a stage on which nothing was picked
 * yet, then raises `_resourcesCanBeVisible`; while that flag is up, the building's needs decide
 * which pile shows and with how much. A taken offer makes the pile announce itself to the manager
 * first and fill the backpack second. The manager answers by dropping the flag, recording the
 * stage and the next allowed time, and hiding the pile.
 */
#include "rewarded/construction/ConstructionResources.h"

#include "ads/offers/DefaultRv.h"
#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "core/json/JsonBinding.h"
#include "core/pops/Pops.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "economy/town/Building.h"
#include "economy/town/BuildingsManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"

namespace rewarded {
namespace {

constexpr RewardedType kType = RewardedType::ConstructionResources;
constexpr float kBannerDuration = 0.25f;
/// The name that the save gives the town once every building stands.
constexpr std::string_view kCompleted = "Completed";

core::BuildingSaveData& Building() {
    return SaveFile::Instance().buildingData();
}

bool TownCompleted() {
    return Building().BuildingName == kCompleted;
}

struct ConstructionResourcesSettingsDto {
    float FirstShow = 120;
    float Cooldown = 60;
    int MaxResources = 100;
    JSON_MEMBERS(FirstShow, Cooldown, MaxResources);
};

}  // namespace

// Null for a material without settings. The result points into `instancesSettings`, so it lasts
// only while that list is unchanged.
const ConstructionResourcesInstanceSettings* ConstructionResourcesSettings::Find(ResourceType type) const {
    const auto found = std::ranges::find(instancesSettings, type, &ConstructionResourcesInstanceSettings::resourceType);
    return found == instancesSettings.end() ? nullptr : &*found;
}

void AllConstructionResourcesLoadable::Load(const std::string& json) {
    std::optional<OrderedMap<int, ConstructionResourcesSettingsDto>> remote;
    try {
        remote = JsonSafeParser::Parse<OrderedMap<int, ConstructionResourcesSettingsDto>>(
            TextOrRemote(json, core::Ruvel::BuildResourcesJsonParam));
    } catch (const platform::JsonError&) {
        return;
    }
    if (!remote) return;
    for (auto& [level, settings] : _data) {
        const ConstructionResourcesSettingsDto* given = remote->Find(level);
        // Stops at the first level that the text lacks: levels before it keep their new values,
        // and it and those after it keep the old ones.
        if (!given) return;
        settings.MinimumTimeBeforeFirstShow = given->FirstShow;
        settings.MinimumTimeBetweenShows = given->Cooldown;
        settings.MaxResourcesToGive = given->MaxResources;
    }
}

void ConstructionResourcePile::Construct(const ConstructionResourcesInstanceSettings& settings,
                                         economy::BuildingsManager& buildings, int maxAmount) {
    _settings = &settings;
    _buildings = buildings;
    // Both begin at the ceiling; the real amount comes with the first `SetItemsToGiveAmount`.
    _maxAmount = _itemsToGive = maxAmount;
}

void ConstructionResourcePile::Init() {
    _setup.view->SetReward(_itemsToGive);
    _setup.view->Hide(0);
    _setup.collider->SetEnabled(false);
}

void ConstructionResourcePile::OnCreated() {
    // Until it is constructed with its material's settings, it never shows.
    InstantHide();
    ads::PlayerStayingTrigger& staying = *_setup.staying;
    staying.Stopped.Subscribe(this, [this] {
        // Leaves an offer that is already open in place and does not replace it with this one.
        if (!ads::Panel().IsOfferOpened()) OpenOffer();
    });
    staying.TargetInRadiusChanged.Subscribe(this, [this](bool inRadius) {
        if (!inRadius) ads::Panel().RewardedOfferView().TryClose(this);
    });
}

void ConstructionResourcePile::Show() {
    _visible = true;
    // A delayed closing may still be waiting from the last `Hide`; left running, it would shrink
    // the figure that is now popping up.
    _closing.Stop();
    _setup.light->SetActive(true);
    DoPopUp(*_setup.figure, {.target = kOne});
    _setup.collider->SetEnabled(true);
    _setup.staying->ResetProgress();
    _setup.view->Show(kBannerDuration);
    if (_setup.activeEffect) _setup.activeEffect->Play();
    ads::AdsService::OnRewardedSuggested(kType);
}

// Light, reach and banner go at once; only the figure stays for `delay` seconds, so the pile can
// no longer be used while it is still seen.
void ConstructionResourcePile::Hide(float delay) {
    _visible = false;
    _setup.light->SetActive(false);
    _setup.collider->SetEnabled(false);
    _setup.staying->ResetProgress();
    _setup.view->Hide(kBannerDuration);
    if (_setup.activeEffect) _setup.activeEffect->Stop();
    _closing = StartRoutine(CloseAfter(delay));
}

Routine ConstructionResourcePile::CloseAfter(float delay) {
    co_await Seconds(delay);
    DoPopDown(*_setup.figure);
}

void ConstructionResourcePile::InstantHide() {
    _visible = false;
    _setup.light->SetActive(false);
    _setup.collider->SetEnabled(false);
    _setup.staying->ResetProgress();
    _setup.view->Hide(0);
    if (_setup.activeEffect) _setup.activeEffect->Stop();
    // Cancels a waiting `CloseAfter`, since the figure is put away here without delay.
    _closing.Stop();
    PopDownAtOnce(*_setup.figure);
}

void ConstructionResourcePile::SetItemsToGiveAmount(int amount) {
    // With a ceiling of 100, a need of 140 offers 100 and a need of 30 offers 30. The amount is
    // set before `Show`, so the banner comes up with the right number.
    _itemsToGive = std::min(_maxAmount, amount);
    _setup.view->SetReward(_itemsToGive);
    // A pile already showing only changes its number and does not pop up or report itself again.
    if (!_visible) Show();
}

void ConstructionResourcePile::TryShow() {
    if (!_visible) Show();
}

void ConstructionResourcePile::TryHide(float delay) {
    if (_visible) Hide(delay);
}

void ConstructionResourcePile::OpenOffer() {
    // A pile that was never constructed has no offer to make.
    if (!_settings) return;
    ads::RewardedOfferView& view = ads::Panel().RewardedOfferView();
    const Handle<ConstructionResourcePile> self = this;
    view.Show(this, _settings->offerSettings,
              {.type = kType,
               .onSuccess =
                   [self] {
                       // The pile may be destroyed while the video plays, for instance when its
                       // scene closes, so the handle is tested first.
                       if (self) self->GivePlayerResources();
                   }},
              true);
    view.SetReward(_itemsToGive);
}

void ConstructionResourcePile::GivePlayerResources() {
    // One copy serves both the train and the backpack, so they get the same amount even if a
    // listener changes `_itemsToGive` on the way.
    const int amount = _itemsToGive;
    // Has to come before the items are added: the manager drops `_resourcesCanBeVisible` here, and
    // so its `OnItemAdded` handler ignores these very items. The other way round, filling the
    // backpack would recount the need and could alter the pile in the middle of the gift.
    ResourcesReadyToBeGiven.Invoke(_setup.resourceType);
    if (_buildings) _buildings->RemoveItemsFromTrain(_setup.resourceType, amount);
    if (const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance()) {
        player->Backpack().AddItems(_setup.resourceType, amount, Position());
    }
    _setup.collider->SetEnabled(false);
}

void ConstructionResourcesManager::OnCreated() {
    // Leaves before anything is subscribed; the piles have no settings then and stay hidden.
    if (!Shared<ads::RewardedConfig>().IsEnabled(kType) || TownCompleted()) return Object().Destroy();
    core::ConstructionResourcesSaveData& record = SaveFile::Instance().constructionResourcesSaveData();
    // A negative time means that none was set yet. At clock 10 with a first wait of 120 it becomes
    // 130, and later starts keep that saved value and do not begin the wait anew.
    if (record.AllowedToShowTime < 0)
        record.AllowedToShowTime = ads::AdvertClock() + _setup.settings->MinimumTimeBeforeFirstShow;
    for (const Handle<ConstructionResourcePile>& pile : _setup.piles) {
        const ConstructionResourcesInstanceSettings* settings = _setup.settings->Find(pile->Type());
        // Piles without settings are neither constructed nor listened to, and `UpdateNeededItems`
        // passes them over too.
        if (!settings) continue;
        pile->Construct(*settings, *_setup.buildingsManager, _setup.settings->MaxResourcesToGive);
        pile->Init();
        pile->ResourcesReadyToBeGiven.Subscribe(this, &ConstructionResourcesManager::OnResourcesReadyToBeGiven);
    }
    _setup.buildingsManager->BuildingStarted.Subscribe(this, &ConstructionResourcesManager::OnBuildingStarted);
    _setup.buildingsManager->OnBuildingFinished.Subscribe(this, &ConstructionResourcesManager::CheckCompleted);
    for (const Handle<ConstructionResourcePile>& pile : _setup.piles) pile->InstantHide();
}

void ConstructionResourcesManager::OnFirstFrame() {
    if (const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance()) {
        // What the hero picks up can change what is still needed, so the amount is worked out
        // again with each addition while the offer is up.
        player->Backpack().OnItemAdded.Subscribe(this, [this] {
            if (_resourcesCanBeVisible) UpdateNeededItems();
        });
    }
    // Places the piles for a building that was already under way when the ranch opened.
    OnBuildingStarted();
}

void ConstructionResourcesManager::OnFrame() {
    if (_resourcesCanBeVisible) return;
    const core::ConstructionResourcesSaveData& record = SaveFile::Instance().constructionResourcesSaveData();
    // Both must hold: the stage has changed since the last gift, and the cooldown has passed. A
    // gift on stage 2 blocks further ones until the stage index is no longer 2, however long that
    // takes.
    if (Building().StageIndex == record.PickedOnStageIndex || ads::AdvertClock() < record.AllowedToShowTime) return;
    if (!ads::RewardedSuccessGatePasses()) return;
    ShowResources();
}

void ConstructionResourcesManager::CheckCompleted() {
    if (TownCompleted()) Object().Destroy();
}

void ConstructionResourcesManager::ShowResources() {
    // The flag goes up even if there is nothing to build at the moment; the next `BuildingStarted`
    // then brings the pile out.
    _resourcesCanBeVisible = true;
    if (!Building().BuildingName.empty() && !TownCompleted() && !_setup.buildingsManager->IsWaitingLastStage()) {
        UpdateNeededItems();
    }
}

void ConstructionResourcesManager::UpdateNeededItems() {
    const std::optional<ReceiptItems> needed = _setup.buildingsManager->GetNeededItems();
    // No answer leaves the piles as they are, which is different from an amount of zero, handled
    // below.
    if (!needed) return;
    for (const Handle<ConstructionResourcePile>& pile : _setup.piles) {
        if (pile->Type() != needed->Type || !_setup.settings->Find(pile->Type())) continue;
        if (needed->Amount <= 0) {
            _resourcesCanBeVisible = false;
            // Forgets the stage of the last gift, so that a stage index from 0 up no longer
            // matches it and only the time holds back the next offer.
            SaveFile::Instance().constructionResourcesSaveData().PickedOnStageIndex = -1;
            pile->TryHide(0);
        } else {
            pile->SetItemsToGiveAmount(needed->Amount);
        }
    }
}

// Moves each pile to the spot that the active building keeps for its material; a pile with no such
// spot stays where it is. The need is counted afterwards, so a pile that appears does so in its
// new place.
void ConstructionResourcesManager::OnBuildingStarted() {
    if (TownCompleted()) return;
    if (const Handle<economy::Building> building = _setup.buildingsManager->ActiveBuilding()) {
        for (const Handle<ConstructionResourcePile>& pile : _setup.piles) {
            if (const Handle<GameObject>* place = building->PilesTransformsByResourceType().Find(pile->Type())) {
                if (*place) pile->Object().SetPosition((*place)->Position());
            }
        }
    }
    if (_resourcesCanBeVisible) UpdateNeededItems();
}

void ConstructionResourcesManager::OnResourcesReadyToBeGiven(ResourceType type) {
    _resourcesCanBeVisible = false;
    core::ConstructionResourcesSaveData& record = SaveFile::Instance().constructionResourcesSaveData();
    record.PickedOnStageIndex = Building().StageIndex;
    // Taken at 300 with a cooldown of 60, the next offer cannot come before 360. The time is
    // saved, so reopening the ranch does not shorten the wait.
    record.AllowedToShowTime = ads::AdvertClock() + _setup.settings->MinimumTimeBetweenShows;
    for (const Handle<ConstructionResourcePile>& pile : _setup.piles) {
        // The delay leaves the figure standing for a moment after the gift, though its collider is
        // off at once.
        if (pile->Type() == type) pile->Hide(_setup.settings->HideDelayAfterActivating);
    }
}

}  // namespace rewarded
