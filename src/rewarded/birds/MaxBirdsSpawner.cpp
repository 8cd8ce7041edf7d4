/*
 * Offers to fill a bird yard for a video while the yard is short of birds. OnFrame compares the
 * shortage with the minimum and shows or hides the offer, and while it is shown keeps
 * `_spawnAmount` up to date. Staying in the trigger opens the offer window, and a successful video
 * spawns that amount. `_visible` guards the changes, so Hide does its work once per showing.
 */
#include "rewarded/birds/MaxBirdsSpawner.h"

#include "ads/offers/DefaultRv.h"
#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "animals/birds/BirdsManager.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"

namespace rewarded {
namespace {

constexpr RewardedType kType = RewardedType::SpawnMaxAnimals;
constexpr float kBannerDuration = 0.25f;

}  // namespace

const animals::BirdsManager& MaxBirdsSpawner::Yard() const {
    return *_setup.manager;
}

int MaxBirdsSpawner::SpawnAmount() const {
    const animals::BirdsManager& manager = *_setup.manager;
    // Room for 12, less 7 birds and 2 eggs in incubators, leaves 3, which meets the default
    // minimum of 2.
    return manager.GetMaxBirds() - Count(manager.Birds()) - manager.EggsInIncubatorsCount();
}

bool MaxBirdsSpawner::HasProgressReached() const {
    return _setup.progressToShowSpawner.empty() || SaveFile::Instance().GetProgress(_setup.progressToShowSpawner) > 0;
}

void MaxBirdsSpawner::OnCreated() {
    if (!Shared<ads::RewardedConfig>().IsEnabled(kType)) return Object().Destroy();
    ads::PlayerStayingTrigger& staying = *_setup.staying;
    staying.Stopped.Subscribe(this, &MaxBirdsSpawner::OpenOffer);
    staying.TargetInRadiusChanged.Subscribe(this, [this](bool inRadius) {
        // Walking away closes the window that staying here opened.
        if (!inRadius) ads::Panel().RewardedOfferView().TryClose(this);
    });
}

void MaxBirdsSpawner::OnFirstFrame() {
    // `_visible` starts as true so that this first Hide is not skipped and really puts the scene
    // objects into their hidden state.
    Hide();
}

void MaxBirdsSpawner::OnFrame() {
    if (!_visible) {
        if (_setup.manager->Object().IsActive() && HasProgressReached() && CanSpawnMoreBirds() &&
            ads::RewardedSuccessGatePasses()) {
            Show();
        }
        return;
    }
    if (!CanSpawnMoreBirds()) return Hide();
    // Birds and eggs can change while the offer stands, so both the banner and the later spawn
    // follow the present shortage.
    _spawnAmount = SpawnAmount();
    _setup.view->SetReward(_spawnAmount);
}

void MaxBirdsSpawner::Show() {
    _visible = true;
    _setup.staying->ResetProgress();
    _setup.collider->SetEnabled(true);
    _setup.obstacle->SetEnabled(true);
    _setup.prize->SetActive(true);
    DoPulse(*_setup.prize, {.target = kOne});
    _spawnAmount = SpawnAmount();
    _setup.view->Show(kBannerDuration);
    _setup.view->SetReward(_spawnAmount);
    ads::AdsService::OnRewardedSuggested(kType);
}

void MaxBirdsSpawner::Hide() {
    if (!std::exchange(_visible, false)) return;
    _setup.collider->SetEnabled(false);
    _setup.staying->ResetProgress();
    _setup.obstacle->SetEnabled(false);
    GameObject& prize = *_setup.prize;
    // Deactivated only after the pop, which would otherwise not be seen.
    DoPopDown(prize).OnComplete([&prize] { prize.SetActive(false); });
    _setup.view->Hide(kBannerDuration);
    // Hide also runs on the first frame, when the panel may not exist yet.
    if (Shared<ads::RewardedPanelRefSO>().Instance()) ads::Panel().RewardedOfferView().TryClose(this);
}

void MaxBirdsSpawner::OpenOffer() {
    if (!_visible || ads::Panel().IsOfferOpened()) return;
    ads::RewardedOfferView& offer = ads::Panel().RewardedOfferView();
    // The video can outlast this spawner, so the callback holds a handle and does nothing once the
    // spawner is gone.
    const Handle<MaxBirdsSpawner> self = this;
    offer.Show(this, _setup.settings.offer,
               {.type = kType,
                .onSuccess =
                    [self] {
                        if (self) self->Spawn();
                    }},
               true);
    offer.SetReward(_spawnAmount);
}

void MaxBirdsSpawner::Spawn() {
    for (int i = 0; i < _spawnAmount; ++i) _setup.manager->SpawnOld();
}

}  // namespace rewarded
