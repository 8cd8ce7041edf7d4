/*
 * Takes goods from one zone at a time to the storage. OnFrame keeps the chosen zone while it has
 * goods the storage accepts, and otherwise asks FindFactory for another; OnItemAdded gives the
 * zone up as soon as the load is full, which turns him towards the storage. A part of a load is
 * delivered when no zone is chosen.
 */
#include "units/workers/StorageWorker.h"

#include "economy/storage/ResourceStorage.h"
#include "level/carrying/BackpackController.h"
#include "level/zones/FactoryZones.h"
#include "units/workers/WorkerLegs.h"

namespace units {
namespace {

using level::FactoryTake;

// Needed to start a trip; once a zone is chosen, a single piece is enough to keep him there.
constexpr int kSmallestLoad = 2;

}  // namespace

void StorageWorker::OnCreated() {
    _setup.storageDrop->AllowedConsumers.Add(this);
    Backpack().OnItemAdded.Subscribe(this, &StorageWorker::OnItemAdded);
}

void StorageWorker::OnFrame() {
    const bool keepsFactory =
        _currentFactory && _currentFactory->CanTake() && _setup.storage->CanBringResource(_currentFactory->Type());
    if (Backpack().CanAdd() && !keepsFactory) Choose(FindFactory());

    if (_currentFactory) return _setup.legs->WalkTo(_currentFactory->GetTakePoint());
    if (Backpack().CanTake()) return _setup.legs->WalkTo(_setup.storage->GetPoint().Position());
    _setup.legs->GoIdle();
}

void StorageWorker::OnItemAdded() {
    if (!Backpack().CanAdd()) Choose(nullptr);
}

void StorageWorker::Choose(Handle<FactoryTake> factory) {
    // Removal comes before adding, so choosing the same zone again leaves him admitted to it.
    if (_currentFactory) _currentFactory->AllowedConsumers.Remove(this);
    _currentFactory = std::move(factory);
    if (_currentFactory) _currentFactory->AllowedConsumers.Add(this);
}

bool StorageWorker::IsWorthATrip(const FactoryTake& factory) const {
    return factory.Object().IsActive() && factory.CanTake(kSmallestLoad) &&
           _setup.storage->CanBringResource(factory.Type());
}

Handle<FactoryTake> StorageWorker::FindFactory() {
    // A new round lists the zones worth a trip now. Turns are taken from the back: A, B, C are
    // visited as C, B, A.
    if (_currentInteraction.empty()) {
        std::copy_if(_setup.factories.begin(), _setup.factories.end(), std::back_inserter(_currentInteraction),
                     [this](const Handle<FactoryTake>& factory) { return IsWorthATrip(*factory); });
    }
    // A missing kind jumps the queue without using up a turn.
    if (Handle<FactoryTake> missing = FindMissingKind()) return missing;
    if (_currentInteraction.empty()) return nullptr;

    const Handle<FactoryTake> next = _currentInteraction.back();
    _currentInteraction.pop_back();
    // Things may have changed since the round began. A zone no longer worth it loses its turn, and
    // the next frame tries the one after.
    return IsWorthATrip(*next) ? next : nullptr;
}

Handle<FactoryTake> StorageWorker::FindMissingKind() const {
    for (const ResourceType type : _setup.storage->AllowedResources()) {
        if (_setup.storage->CanTake(type)) continue;
        for (const Handle<FactoryTake>& factory : _setup.factories) {
            if (factory->Type() == type && IsWorthATrip(*factory)) return factory;
        }
    }
    return nullptr;
}

}  // namespace units
