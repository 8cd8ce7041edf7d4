#include "progression/daily/MissionTrackers.h"

#include "animals/birds/BirdFeeder.h"
#include "animals/feeders/Feeder.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "engine/scene/Scenes.h"

namespace progression {
namespace {

/// Feeders that are bought later come to life with their purchase, which reports its key: the tracker looks for new
/// ones in the frame after each report, and otherwise now and then.
constexpr float kLookInterval = 10;

}  // namespace

void EarnCurrencyMissionTracker::OnCreated() {
    _previousValue = _setup.currency->Value();
    _setup.currency->OnValueChanged.Subscribe(this, &EarnCurrencyMissionTracker::OnChanged);
}

void EarnCurrencyMissionTracker::OnChanged() {
    const int value = _setup.currency->Value();
    if (value > _previousValue) _setup.earned->Invoke(value - _previousValue);
    _previousValue = value;
}

void FeedAnimalsMissionTracker::OnCreated() {
    Shared<ProgressEvent>().Subscribe(this, [this] { _nextLook = 0; });
}

void FeedAnimalsMissionTracker::OnFrame() {
    if (Time::Now() < _nextLook) return;
    _nextLook = Time::Now() + kLookInterval;
    Watch();
}

void FeedAnimalsMissionTracker::Watch() {
    const auto watch = [this](auto* feeder) {
        const Handle<Component> handle(feeder);
        if (std::ranges::find(_feeders, handle) != _feeders.end()) return;
        _feeders.push_back(handle);
        feeder->OnFoodReceived.Subscribe(this, [this](animals::IFeeder&, bool fromPlayer) {
            if (fromPlayer) _setup.feedAnimalsEvent->Invoke(1);
        });
    };
    std::erase_if(_feeders, [](const Handle<Component>& feeder) { return !feeder; });
    for (animals::Feeder* feeder : Shared<Scenes>().FindAll<animals::Feeder>()) watch(feeder);
    for (animals::BirdFeeder* feeder : Shared<Scenes>().FindAll<animals::BirdFeeder>()) watch(feeder);
}

}  // namespace progression
