#pragma once

#include "ads/offers/WorkerOffer.h"
#include "core/references/BaseRefSO.h"

namespace animals {
class BirdFeeder;
class Feeder;
class IFeeder;
}  // namespace animals

namespace rewarded {

/// The troughs and chicks' feeders of a ranch, and the spot of the hand hired to fill them, for whoever serves them
/// all: the food gauge, the hired feeders and the reward that fills everything at once.
class FoodManager final : public Component {
public:
    struct Setup {
        std::vector<Handle<animals::Feeder>> feeders;
        std::vector<Handle<animals::BirdFeeder>> birdFeeders;
    };

    explicit FoodManager(Setup setup) : _setup(std::move(setup)) {}

    const std::vector<Handle<animals::Feeder>>& Feeders() const { return _setup.feeders; }
    const std::vector<Handle<animals::BirdFeeder>>& BirdFeeders() const { return _setup.birdFeeders; }
    /// The troughs first, then the chicks' feeders.
    std::vector<animals::IFeeder*> AllFeeders() const;
    /// None on a ranch without a hired feeder.
    ads::IRvWorkerOffer* FeederSpot() const { return _feederSpot.Get(); }
    void SetFeederSpot(Component& spot, ads::IRvWorkerOffer& offer) { _feederSpot.Set(spot, offer); }

    /// Of those in the scene, the troughs before the chicks' feeders, the emptiest; the first of equals. None when
    /// none is in the scene.
    animals::IFeeder* GetFeederWithLowestFill() const;

private:
    Setup _setup;
    ads::RvWorkerOfferRef _feederSpot;
};

using FoodManagerRefSO = BaseRefSO<FoodManager>;

}  // namespace rewarded
