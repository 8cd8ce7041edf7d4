/*
 * Runs a trough whose fill is a number of seconds left, kept in its save record. Bringing food
 * raises that number and each frame lowers it, while the bar and the visible food follow. A unit
 * in the trigger volume gives up its item first, and the fill changes only when the item lands.
 * Init must run before food counts, since it finds or creates the record.
 */
#include "animals/feeders/Feeder.h"

#include "animals/yards/AnimalsManager.h"
#include "animals/yards/YardTools.h"
#include "core/analytics/Analytics.h"
#include "core/fillbars/FillBar.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/workers/IInteractor.h"
#include "rewarded/feeders/IFeederWorker.h"

namespace animals {
namespace {

constexpr float kLooksEmptyShare = 0.2f;
/// Seconds that food dropped into a trough may take to land there.
constexpr float kLandingTime = 2;

}  // namespace

void Feeder::Init(AnimalsManager* animalsManager) {
    _animalsManager = animalsManager;
    PopInIfHidden(Object());

    auto& records = SaveFile::Instance().feeders();
    _saveData = FindByIndex(records, _setup.index);
    if (!_saveData) _saveData = AddRecord(records, {.Index = _setup.index});
    if (AreFoodAvailable()) _setup.progressBar->Init(_saveData->Duration, true);
    ShowFood();
}

void Feeder::ReceiveFood(bool fromPlayer, float normalizedValue) {
    if (!_saveData) return;
    // The share is turned into seconds and capped at a full trough. With a duration of 10 and 4
    // seconds left, a share of 0.5 gives 9, while a whole armful would give 14 and is cut to 10.
    _saveData->Duration = std::clamp(_saveData->Duration + _setup.duration * normalizedValue, 0.f, _setup.duration);
    _setup.progressBar->Init(_setup.duration, true);
    OnFoodReceived.Invoke(*this, fromPlayer);
}

bool Feeder::AreFoodAvailable() const {
    return _saveData && _saveData->Duration > 0;
}

bool Feeder::IsEmpty() const {
    // Food in flight counts as present: after a drop at second 100 the trough is not empty until
    // past 102, even with nothing left in it. The far negative start value keeps an untouched
    // trough from getting this grace.
    return !AreFoodAvailable() && Time::Now() > _lastDropTime + kLandingTime;
}

float Feeder::NormalizedFill() const {
    const float full = _setup.progressBar->Max();
    // A bar with no maximum yet reads as zero fill and avoids a division by zero.
    return _saveData && full > 0 ? _saveData->Duration / full : 0;
}

void Feeder::AddAvailableWorker(rewarded::IFeederWorker& worker) {
    _availableInteractors.Add(worker.Interactor());
}

void Feeder::RemoveAvailableWorker(rewarded::IFeederWorker& worker) {
    _availableInteractors.Remove(worker.Interactor());
}

void Feeder::SendEvent() const {
    const int refills = ++SaveFile::Instance().refillIndex;
    Analytics::Design("Feeder_refills",
                      {{"RefillIndex", std::to_string(refills)}, {"FeederIndex", _setup.eventFeederName}});
}

void Feeder::OnFrame() {
    // Also covers the time before Init, when there is no record for the lines below to use.
    if (!AreFoodAvailable()) return;
    _saveData->Duration = MoveTowards(_saveData->Duration, 0, Time::Delta());
    _setup.progressBar->SetCurrent(_saveData->Duration);
    // Reached only in the frame in which the food runs out, because later frames return at the
    // top.
    if (!AreFoodAvailable()) _setup.progressBar->Hide();
    ShowFood();
}

void Feeder::OnTriggerStay(Collider& other) {
    level::IInteractor* unit = other.Object().Find<level::IInteractor>();
    if (!unit || !Accepts(*unit)) return;

    ReportTutorialStep(_setup.bringHayToCalfTutor);
    _lastDropTime = Time::Now();
    unit->ItemsHolder().TakeFromHolder(DropPoint(),
                                       [self = Handle<Feeder>(this), fromPlayer = unit->IsPlayer()](GameObject& item) {
                                           if (self) self->OnFoodLanded(item, fromPlayer);
                                       });
    SendEvent();
    ReportFood();
}

void Feeder::ReportFood() const {
    for (const auto& caller : _setup.onTakeProgresses) level::Call(caller);
}

bool Feeder::Accepts(level::IInteractor& unit) const {
    const level::IItemsHolder& hands = unit.ItemsHolder();
    // Held state is tested first, so the item type is asked only of a unit that carries something.
    if (!hands.IsHolding() || hands.ItemType() != _setup.resourceType) return false;
    return unit.IsPlayer() || _availableInteractors.Contains(&unit);
}

void Feeder::OnFoodLanded(GameObject& item, bool fromPlayer) {
    // With a minimum of 3 and only 2 animals in the yard, the item is consumed and the effect
    // plays, but the fill stays as it was. A trough without a yard takes all food.
    if (!_animalsManager || Count(_animalsManager->Animals()) >= _setup.minAnimalsToFeederWork) {
        ReceiveFood(fromPlayer, 1);
    }
    if (_setup.effect) _setup.effect->PlayAt(DropPoint().Position());
    DoPopDown(item).OnComplete([&item] { item.Destroy(); });
}

void Feeder::ShowFood() {
    // For a 10 second trough the food is visible while more than 2 seconds are left, so it
    // vanishes before the trough is really empty.
    const bool shown = _saveData->Duration / _setup.duration > kLooksEmptyShare;
    for (const Handle<GameObject>& food : _setup.visual) food->SetActive(shown);
}

Routine Feeder::ShowCamera(float seconds) {
    _setup.camera->SetActive(true);
    co_await Seconds(seconds);
    _setup.camera->SetActive(false);
}

}  // namespace animals
