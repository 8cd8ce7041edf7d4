/*
 * Runs the golden boots from their appearance on the ranch to the end of the boost. The manager
 * gives each pick-up a saved record and then initialises it; from there the pick-up shows and
 * hides itself by comparing the advert clock with the record's `ChangeStateTime`. A successful
 * offer hides the pair and starts the boost on the `GoldenBoots` found through the shared
 * reference. The manager reads the time left from that same object for the HUD timer.
 */
#include "rewarded/boots/GoldenBoots.h"

#include <cmath>

#include "ads/offers/RewardedPanel.h"
#include "ads/offers/WorldOffer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "level/player/PlayerMovement.h"
#include "level/player/PlayerRvEffect.h"

namespace rewarded {
namespace {

constexpr RewardedType kType = RewardedType::GoldenBoots;
constexpr float kPopDuration = 0.3f;

}  // namespace

float GoldenBoots::ActiveTimeLeft() const {
    // Started at 100 for 60 seconds, it gives 30 when the clock reads 130, and goes negative if
    // asked after the end.
    return _activationTime + _duration - ads::AdvertClock();
}

void GoldenBoots::StartBoost(const GoldenBootsSettings& settings) {
    _active = true;
    // Restarting the time here means that a second pair replaces what is left of the first and
    // does not add to it.
    _activationTime = ads::AdvertClock();
    _duration = settings.offer.Duration;
    _setup.movement->ModifySpeed(settings.speedBoostMultiplier);
    _setup.aura->AddSupporter(*this);
    ShowBoots(true);
}

void GoldenBoots::StopBoost() {
    _active = false;
    _setup.movement->ResetSpeedModifier();
    _setup.aura->RemoveSupporter(*this);
    ShowBoots(false);
}

void GoldenBoots::OnCreated() {
    ShowBoots(false);
}

void GoldenBoots::OnFrame() {
    if (_active && ActiveTimeLeft() <= 0) StopBoost();
}

void GoldenBoots::ShowBoots(bool shown) {
    for (const Handle<GameObject>& boot : _setup.boots) boot->SetActive(shown);
    for (const Handle<TrailRenderer>& trail : _setup.trails) trail->SetEnabled(shown);
}

void GoldenBootsPickUp::Construct(std::shared_ptr<GoldenBootsInstanceSaveData> record,
                                  const GoldenBootsSettings& settings) {
    _record = std::move(record);
    _settings = &settings;
}

void GoldenBootsPickUp::Init() {
    _parameters["Boots_number"] = std::to_string(_setup.number);
    // The first appearance is due at its delay on the clock itself, counted from the ranch's first start.
    if (_record->ChangeStateTime < 0) _record->ChangeStateTime = Step().showDelay;
    // A pair saved while showing comes back without a new `ChangeStateTime`, so it gets only what
    // remains of its stay.
    if (_record->IsShowing) Show();
}

void GoldenBootsPickUp::OnCreated() {
    ads::PlayerStayingTrigger& staying = *_setup.staying;
    staying.Stopped.Subscribe(this, &GoldenBootsPickUp::OpenOffer);
    staying.TargetInRadiusChanged.Subscribe(this, [this](bool inRadius) {
        // Stepping off the light withdraws the offer that this pair opened.
        if (!inRadius) ads::Panel().RewardedOfferView().TryClose(this);
    });
}

void GoldenBootsPickUp::OnFirstFrame() {
    // Hides the prize but leaves the record alone; otherwise each start of the ranch would use up
    // an appearance.
    Hide(false, 0);
}

void GoldenBootsPickUp::OnFrame() {
    // Without a record, as when the manager finds this reward disabled, the pair never comes up.
    if (!_record || ads::AdvertClock() < _record->ChangeStateTime) return;
    if (_record->IsShowing) return Hide(true, kPopDuration);
    _record->IsShowing = true;
    // The index moves on only in `Hide`, so this is still the step whose delay has just passed.
    // Due at 60 with a stay of 60, the pair goes at 120.
    _record->ChangeStateTime = ads::AdvertClock() + Step().showDuration;
    Show();
}

void GoldenBootsPickUp::OpenOffer() {
    ads::RewardedOfferView& offer = ads::Panel().RewardedOfferView();
    // The video can end after the pick-up is gone; the handle then tests false and the callback
    // does nothing.
    const Handle<GoldenBootsPickUp> self = this;
    offer.Show(this, _settings->offer,
               {.type = kType,
                .parameters = _parameters,
                .onSuccess =
                    [self] {
                        if (self) self->TakeBoots();
                    }},
               true);
    offer.SetDuration(_settings->offer.Duration);
}

const BootsAppearance& GoldenBootsPickUp::Step() const {
    const int last = Count(_setup.appearances) - 1;
    // The clamp keeps a saved index usable if the list has become shorter: index 4 with three
    // appearances reads the last one, 2.
    return _setup.appearances.at(std::clamp(_record->CurrentIndex, 0, last));
}

void GoldenBootsPickUp::Show() {
    // Switching the collider off and on again makes the trigger notice a hero who is already
    // standing there.
    DisableReach();
    _setup.collider->SetEnabled(true);
    _setup.obstacle->SetEnabled(true);
    _setup.prize->SetActive(true);
    DoPulse(*_setup.prize, {.target = kOne});
    ads::AdsService::OnRewardedSuggested(kType, _parameters);
}

void GoldenBootsPickUp::Hide(bool updateRecord, float duration) {
    DisableReach();
    _setup.obstacle->SetEnabled(false);
    GameObject& prize = *_setup.prize;
    // The prize is switched off only once the pop has finished, so that the shrinking can be seen.
    DoPopDown(prize, {.duration = duration}).OnComplete([&prize] { prize.SetActive(false); });
    if (Shared<ads::RewardedPanelRefSO>().Instance()) ads::Panel().RewardedOfferView().TryClose(this);
    if (!updateRecord) return;

    _record->IsShowing = false;
    // Stops at the last appearance: three of them are used as 0, 1, 2, 2 and so on. It has to
    // change before the next line, which takes the delay of the coming appearance.
    _record->CurrentIndex = std::min(_record->CurrentIndex + 1, Count(_setup.appearances) - 1);
    _record->ChangeStateTime = ads::AdvertClock() + Step().showDelay;
}

/// A volume switched off tells nobody that they have left it; switched on again, it tells whoever is in it.
void GoldenBootsPickUp::DisableReach() {
    _setup.collider->SetEnabled(false);
    // Since no leaving is reported, the trigger's progress has to be cleared by hand.
    _setup.staying->ResetProgress();
}

void GoldenBootsPickUp::TakeBoots() {
    // Goes at once and moves the record on, so the wait for the next appearance counts from the
    // taking, not from the end of the boost.
    Hide(true, 0);
    if (const Handle<GoldenBoots> boots = Shared<GoldenBootsRefSO>().Instance()) boots->StartBoost(*_settings);
    Activated.Invoke();
}

float GoldenBootsManager::ActiveTimeLeft() const {
    const Handle<GoldenBoots> boots = Shared<GoldenBootsRefSO>().Instance();
    return boots ? boots->ActiveTimeLeft() : 0;
}

void GoldenBootsManager::ShowActiveView() {
    _view->Show();
}

void GoldenBootsManager::HideActiveView() {
    _view->Hide(kPopDuration);
}

void GoldenBootsManager::OnCreated() {
    if (!Shared<ads::RewardedConfig>().IsEnabled(kType)) return Object().SetActive(false);
    GoldenBootsSaveData& saved = SaveFile::Instance().bootsSaveData();
    for (int i = 0; i < Count(_setup.pickups); ++i) {
        // Records are matched by position, so reordering the pick-ups would swap their saved
        // progress. Each pick-up keeps the address of these settings, which must outlive it.
        _setup.pickups[i]->Construct(RecordAt(saved.Instances, i), _setup.settings);
        _setup.pickups[i]->Activated.Subscribe(this, &GoldenBootsManager::InvokeActivated);
    }
}

void GoldenBootsManager::OnFirstFrame() {
    _view = ads::Panel().GetActiveView(kType);
    // `Init` reads the record unchecked, so it has to follow the `Construct` calls made in
    // `OnCreated`.
    for (const Handle<GoldenBootsPickUp>& pickup : _setup.pickups) pickup->Init();
}

void GoldenBootsManager::OnFrame() {
    const Handle<GoldenBoots> boots = Shared<GoldenBootsRefSO>().Instance();
    // Rounds up, so 0.2 seconds left still reads 1.
    if (boots && boots->Active()) return _view->SetTimer(int(std::ceil(boots->ActiveTimeLeft())));
    if (_view->Visible()) InvokeHideRequest();
}

}  // namespace rewarded
