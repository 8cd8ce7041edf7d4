/*
 * Takes newborns from the hands of units that stand in its trigger and keeps track of who holds
 * which idle point. _busyPoints maps points to animals: TakeChild() fills it through
 * GetIdlePoint(), and the animals' own events empty it through FreePointOf(). Init() has to run
 * first to give the feeder its manager.
 */
#include "animals/yards/Nursery.h"

#include "animals/feeders/Feeder.h"
#include "animals/herd/BaseAnimal.h"
#include "animals/yards/AnimalsManager.h"
#include "animals/yards/YardTools.h"
#include "core/events/Channels.h"
#include "engine/physics/Collider.h"
#include "level/plates/AmountCounter.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/workers/IInteractor.h"

namespace animals {

void Nursery::Init(AnimalsManager& animalsManager) {
    PopInIfHidden(Object());
    Feeder().Init(&animalsManager);
    Feeder().OnFoodReceived.Subscribe(this, [this] { ReportTutorialStep(_setup.bringHayToCowChild); });
    CountCows();
}

GameObject& Nursery::GetIdlePoint(BaseAnimal& animal) {
    const auto& points = _setup.idlePoints;
    const auto free =
        std::find_if(points.begin(), points.end(), [&](auto& point) { return !_busyPoints.Contains(point); });
    // With no idle points at all, at() throws.
    const Handle<GameObject>& point = free == points.end() ? points.at(0) : *free;
    // In a full nursery this overwrites the first point's entry, so the point is freed when the
    // newcomer goes, not when the earlier animal does.
    _busyPoints[point] = animal;
    animal.OnLeavedNursery.Subscribe(this, &Nursery::FreePointOf);
    animal.OnRemoved.Subscribe(this, &Nursery::FreePointOf);
    return *point;
}

void Nursery::OnTriggerStay(Collider& other) {
    level::IInteractor* unit = other.Object().Find<level::IInteractor>();
    // Asked again while the unit stays inside, so one who can't interact on entering may still
    // hand over later.
    if (!unit || !unit->CanInteract(Object())) return;
    level::IItemsHolder& hands = unit->ItemsHolder();
    if (!hands.IsHolding() || hands.ItemType() != _setup.resource || !hands.Item()) return;
    if (BaseAnimal* child = hands.Item()->Find<BaseAnimal>()) TakeChild(*child, hands);
}

void Nursery::TakeChild(BaseAnimal& child, level::IItemsHolder& hands) {
    ReportTutorialStep(_setup.bringChildToNurseryTutor);
    hands.TakeFromHolder(GetIdlePoint(child));
    child.OnChildDroppedToNursery();
    Shared<NurseryEnteredEvent>().Invoke(child.Type(), 1);
    for (const auto& caller : _setup.onTakeProgresses) level::Call(caller);
    CountCows();
}

void Nursery::FreePointOf(BaseAnimal& animal) {
    // Two events lead here; if both come, the second finds no entry and removes nothing.
    _busyPoints.RemoveIf([&](const auto& entry) { return entry.second == &animal; });
}

void Nursery::CountCows() const {
    if (_setup.amountCounter) _setup.amountCounter->SetAmount(AnimalsManager::CountAnimalsOfType(AnimalType::Cow));
}

}  // namespace animals
