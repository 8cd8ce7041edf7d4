/*
 * Fills a trough one stack item at a time. The drop zone checks the carrier and uses up the top
 * item, then the feeder adds that item's share; workers are admitted only while registered, the
 * player always.
 */
#include "animals/feeders/BaseItemFeeder.h"

#include "level/carrying/BackpackController.h"
#include "level/carrying/IConsumer.h"
#include "rewarded/feeders/IFeederWorker.h"

namespace animals {

bool BaseItemFeeder::CanTakeFoodFrom(const level::IConsumer& consumer) const {
    return consumer.Backpack().IsPlayer() || _availableConsumers.Contains(&consumer);
}

void BaseItemFeeder::ReceiveFood(bool isPlayer) {
    SendEvent();
    // At the default share of 0.3334, three items reach 1.0002 of a trough, and the base class
    // clamps the excess.
    ReceiveFood(isPlayer, _foodPerItem);
    ReportFood();
}

void BaseItemFeeder::AddAvailableWorker(rewarded::IFeederWorker& worker) {
    _availableConsumers.Add(worker.Consumer());
}

void BaseItemFeeder::RemoveAvailableWorker(rewarded::IFeederWorker& worker) {
    _availableConsumers.Remove(worker.Consumer());
}

void BaseItemFeederDropZone::Move(ConsumerData& data) {
    const level::IConsumer& consumer = *data.consumer;
    if (!consumer.Backpack().CanTake() || !CanMoveByTimer(data) || !_feeder->CanTakeFoodFrom(consumer)) return;
    if (UseUpTopmost(data, _feeder->ResourceType(), _feeder->DropPoint())) _feeder->ReceiveFood(IsPlayer(consumer));
}

}  // namespace animals
