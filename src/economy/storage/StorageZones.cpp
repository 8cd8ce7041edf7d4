/*
 * Governs how goods pass through a storage's two zones. Dropping skips the player and leaves other
 * consumers to the base zone, while taking unrolls a mix into a queue and tries one item per move.
 */
#include "economy/storage/StorageZones.h"

#include "core/sound/Sounds.h"
#include "economy/storage/ResourceStorage.h"
#include "level/carrying/BackpackController.h"

namespace economy {

void StorageDrop::Move(ConsumerData& data) {
    if (!IsPlayer(*data.consumer)) FactoryDrop::Move(data);
}

StorageTake::StorageTake(ResourceStorage& storage)
    : FactoryTake({.base = {.factory = storage}}), _resourceStorage(storage) {}

void StorageTake::Move(ConsumerData& data) {
    level::IConsumer& consumer = *data.consumer;
    const int room = consumer.Backpack().GetFreeCapacity();
    if (!IsAllowed(consumer) || room <= 0 || !_resourceStorage->HasItems() || !CanMoveByTimer(data)) return;
    if (data.moved == 0) _toGive.clear();
    if (_toGive.empty()) {
        for (const auto& [type, count] : _resourceStorage->GetItemsToTake(room)) {
            // Two of one kind and one of another become three single entries, handed out in that
            // order.
            _toGive.insert(_toGive.end(), count, type);
        }
    }

    const ResourceType type = _toGive.at(0);
    // Leaves the queue before the checks below, so a kind that cannot be given now does not hold
    // up the rest.
    _toGive.erase(_toGive.begin());
    if (!_resourceStorage->CanTake(type) || !consumer.Backpack().CanAdd(type)) return;
    _resourceStorage->Give(consumer, type);
    CountMove(data, SoundType::Take);
}

}  // namespace economy
