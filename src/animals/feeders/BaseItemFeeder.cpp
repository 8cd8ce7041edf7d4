#include "animals/feeders/BaseItemFeeder.h"

#include "core/sound/Sounds.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "level/carrying/IConsumer.h"
#include "rewarded/feeders/IFeederWorker.h"

namespace animals {

bool BaseItemFeeder::CanTakeFoodFrom(const level::IConsumer& consumer) const {
    return consumer.Backpack().IsPlayer() || _availableConsumers.Contains(&consumer);
}

void BaseItemFeeder::ReceiveFood(bool isPlayer) {
    SendEvent();
    ReceiveFood(isPlayer, _foodPerItem);
}

void BaseItemFeeder::AddAvailableWorker(rewarded::IFeederWorker& worker) {
    _availableConsumers.Add(worker.Consumer());
}

void BaseItemFeeder::RemoveAvailableWorker(rewarded::IFeederWorker& worker) {
    _availableConsumers.Remove(worker.Consumer());
}

void BaseItemFeederDropZone::Move(ConsumerData& data) {
    const level::IConsumer& consumer = *data.consumer;
    level::BackpackController& stack = consumer.Backpack();
    if (!stack.CanTake() || !CanMoveByTimer(data) || !_feeder->CanTakeFoodFrom(consumer)) return;
    level::BackpackItem* item = stack.FindTopmost(_feeder->ResourceType());
    if (!item) return;

    const GameObject& trough = _feeder->DropPoint();
    item->Remove(stack, {.position = trough.Position(), .rotation = trough.Rotation(), .destroyAtFinish = true});
    ++data.moved;
    _feeder->ReceiveFood(IsPlayer(consumer));
    if (IsPlayer(consumer)) Sounds::Play(SoundType::Drop, Sounds::RunPitch(data.moved));
    stack.RemoveSpaces();
}

}  // namespace animals
