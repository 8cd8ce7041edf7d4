#include "units/workers/FactoryPorter.h"

#include "economy/factories/BaseConverter.h"
#include "level/carrying/BackpackController.h"
#include "level/zones/FactoryZones.h"
#include "units/workers/WorkerLegs.h"

namespace units {

using economy::BaseConverter;
using level::FactoryTake;

/// A pile that holds this many is preferred to one that holds less.
constexpr int kWorthATrip = 3;

void FactoryPorter::OnCreated() {
    for (const Handle<BaseConverter>& factory : _setup.targetFactories) {
        Backpack().AllowedDroppedResourceTypes.Add(factory->InputType());
    }
}

void FactoryPorter::OnFrame() {
    level::BackpackController& load = Backpack();
    if (!load.CanTake()) _isUnloading = false;
    // A full load, or a pile that has run dry under a part of one, goes to the factories first.
    if (!load.CanAdd() || (load.CanTake() && !(_currentSource && _currentSource->CanTake()))) _isUnloading = true;

    if (_isUnloading) {
        Choose(nullptr);
        const Handle<BaseConverter> factory = FindFactory();
        return factory ? _setup.legs->WalkTo(factory->DropPos()) : _setup.legs->GoIdle();
    }
    if (!(_currentSource && _currentSource->CanTake())) Choose(FindSource());
    _currentSource ? _setup.legs->WalkTo(_currentSource->GetTakePoint()) : _setup.legs->GoIdle();
}

void FactoryPorter::Choose(Handle<FactoryTake> source) {
    if (_currentSource == source) return;
    if (_currentSource) _currentSource->AllowedConsumers.Remove(this);
    _currentSource = std::move(source);
    if (_currentSource) _currentSource->AllowedConsumers.Add(this);
}

Handle<FactoryTake> FactoryPorter::FindSource() const {
    // Only while some factory has room for what he would bring.
    if (!FindFactory()) return nullptr;
    Handle<FactoryTake> any;
    for (const Handle<FactoryTake>& source : _setup.sources) {
        if (!source || !source->Object().IsActive() || !source->CanTake()) continue;
        if (source->CanTake(kWorthATrip)) return source;
        if (!any) any = source;
    }
    return any;
}

Handle<BaseConverter> FactoryPorter::FindFactory() const {
    Handle<BaseConverter> best;
    for (const Handle<BaseConverter>& factory : _setup.targetFactories) {
        if (!factory->Object().IsActive() || !factory->CanAddInput()) continue;
        if (!best || factory->GetInputFreeCapacity() > best->GetInputFreeCapacity()) best = factory;
    }
    return best;
}

}  // namespace units
