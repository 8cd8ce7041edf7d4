#pragma once

#include "animals/birds/Poultry.h"
#include "core/common/Ranges.h"
#include "level/piles/Warehouse.h"
#include "level/zones/FactoryZones.h"

namespace engine {
class Animator;
}
namespace core {
class FillBar;
}
namespace level {
class UpgradePlate;
}

namespace animals {

class BaseBird;
class BirdsManager;

/// A bird that is set on it sits for a while, lays an egg onto its pile and hops off. The next bird has to wait until
/// that egg is collected. Its object stays hidden until the nest is bought.
class BirdNest final : public level::Warehouse {
public:
    struct Setup {
        Warehouse::Setup base;
        FloatRange nestDuration;
        Handle<FillBar> progressBar;
        Handle<GameObject> seatPoint;
        Handle<level::UpgradePlate> upgradePlate;
        Handle<Animator> nestAnimator;
        Handle<GameObject> nestModel;  ///< Stands in for the sitting bird.
        Handle<GameObject> eggModel;   ///< Rolls out, and is then replaced by an item.
        Areas birdDropAreas;
        Handle<GameObject> birdTakePoint;  ///< Within reach of both its zones.
        FloatRange birdDropIn{0.4f, 0.7f};
    };

    explicit BirdNest(Setup setup) : Warehouse(std::move(setup.base)), _setup(std::move(setup)) {}

    void Init(BirdsManager& manager);
    bool Unlocked() const;
    /// Drawn anew each time.
    float GetDuration() const { return BoostedForBirds(_setup.nestDuration.GetRandom()); }

    bool CanDropBird() const { return !_currentBird && !Incoming && !HaveEgg(); }
    bool HaveEgg() const { return CanTake(); }
    void Load(BaseBird& bird);

    GameObject& SeatPoint() const { return *_setup.seatPoint; }
    /// Where workers stand.
    Vec3 BirdTakePoint() const { return _setup.birdTakePoint->Position(); }

    Handle<level::FactoryTake> FactoryTake;  ///< Where its eggs are collected.
    bool Incoming = false;                   ///< A bird is flying to it.

private:
    void OnAttached() override;
    void OnLateFrame() override;

    void OnUpgraded();
    void OnNestingFinish();
    void SpawnEgg();
    void ReleaseBird();

    Setup _setup;
    Handle<BirdsManager> _manager;
    std::shared_ptr<DurationData> _data;
    Handle<BaseBird> _currentBird;
    float _cachedNestDuration = 0;
    bool _spawning = false;
};

/// Where carriers set a bird on a nest.
class BirdNestDrop final : public level::BaseInteractionZone {
public:
    struct Setup {
        BaseInteractionZone::Setup base;
        Handle<BirdNest> birdNest;
        ResourceType resourceType{};
        Handle<level::SimpleProgressCaller> onTakeProgress;  ///< Optional.
    };

    explicit BirdNestDrop(Setup setup) : BaseInteractionZone(std::move(setup.base)), _setup(std::move(setup)) {}

private:
    void Move(ConsumerData& data) override;

    Setup _setup;
};

}  // namespace animals
