#pragma once

#include "core/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/zones/FactoryZones.h"

namespace level {

/// Where a carrier hands over the materials of something that rises part by part, such as a town building or the
/// player's house: each item flies to the part nearest to where he stands. `Site` is a warehouse whose
/// `GetClosestPart(position)` gives the part within reach, or none, and whose `MoveTo(part, consumer)` sends the
/// carrier's fitting item there, false when he has none.
template <class Site>
class PartDrop final : public FactoryDrop {
public:
    explicit PartDrop(Handle<Site> site) : FactoryDrop({.factory = site}), _site(std::move(site)) {}

private:
    void Move(ConsumerData& data) override {
        IConsumer& consumer = *data.consumer;
        if (!consumer.Backpack().CanTake()) return;
        auto* part = _site->GetClosestPart(data.collider->Position());
        if (!part || !CanMoveByTimer(data) || !_site->MoveTo(*part, consumer)) return;
        CountMove(data, SoundType::Drop);
    }

    Handle<Site> _site;
};

}  // namespace level
