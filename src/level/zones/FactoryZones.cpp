/*
 * Moves single items between a carrier's backpack and a pile. Both `Move` overrides ask the timer
 * after the other checks, so waiting time builds up only while a transfer is possible.
 */
#include "level/zones/FactoryZones.h"

#include "core/events/Channels.h"
#include "core/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"

namespace level {

void FactoryDrop::Move(ConsumerData& data) {
    IConsumer& consumer = *data.consumer;
    if (_setup.useAllowedCustomers && !IsAllowed(consumer)) return;
    if (!consumer.Backpack().CanTake() || !Factory().CanAdd() || !CanMoveByTimer(data)) return;
    // A refusal here is not counted, but the timer has already started again, so the next try
    // waits its turn.
    if (!Factory().MoveToWarehouse(consumer)) return;
    CountMove(data, SoundType::Drop);
}

bool FactoryDrop::IsAllowed(const IConsumer& consumer) const {
    return IsPlayer(consumer) || AllowedConsumers.Contains(&consumer);
}

Vec3 FactoryTake::GetTakePoint() const {
    const Collider* volume = Object().Find<Collider>();
    return volume ? Flat(volume->WorldBounds().Center()) : Position();
}

void FactoryTake::Move(ConsumerData& data) {
    IConsumer& consumer = *data.consumer;
    // Unlike the drop, this asks `IsAllowed` whatever `useAllowedCustomers` says.
    if (!IsAllowed(consumer) || !CanTake() || !consumer.Backpack().CanAdd(Type()) || !CanMoveByTimer(data)) return;
    if (!_takeMilkTutor.empty()) Shared<TutorialProgressEvent>().Invoke(_takeMilkTutor);
    Factory().MoveFromWarehouse(consumer);
    CountMove(data, SoundType::Take);
}

}  // namespace level
