/*
 * Gathers a ranch's feeders into one list and picks the emptiest that stands, skipping handles
 * that no longer point to anything.
 */
#include "rewarded/feeders/FoodManager.h"

#include "animals/birds/BirdFeeder.h"
#include "animals/feeders/Feeder.h"

namespace rewarded {

std::vector<animals::IFeeder*> FoodManager::AllFeeders() const {
    std::vector<animals::IFeeder*> all;
    for (const Handle<animals::Feeder>& feeder : _setup.feeders) {
        if (feeder) all.push_back(feeder.Get());
    }
    for (const Handle<animals::BirdFeeder>& feeder : _setup.birdFeeders) {
        if (feeder) all.push_back(feeder.Get());
    }
    return all;
}

animals::IFeeder* FoodManager::GetFeederWithLowestFill() const {
    animals::IFeeder* lowest = nullptr;
    for (animals::IFeeder* feeder : AllFeeders()) {
        if (!feeder->FeederObject().IsActive()) continue;
        // Strictly less, so equals keep the earlier one: fills of 0.5, 0.2 and 0.2 give the
        // second.
        if (!lowest || feeder->NormalizedFill() < lowest->NormalizedFill()) lowest = feeder;
    }
    return lowest;
}

}  // namespace rewarded
