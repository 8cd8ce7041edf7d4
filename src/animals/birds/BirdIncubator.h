#pragma once

#include "animals/birds/Poultry.h"
#include "core/common/Ranges.h"
#include "level/piles/Warehouse.h"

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

class BirdsManager;

/// Hatches the one egg on its pile into a chick. It refuses the player's egg while the flock is at its cap. Its object
/// stays hidden until the incubator is bought.
class BirdIncubator final : public level::Warehouse {
public:
    struct Setup {
        Warehouse::Setup base;
        FloatRange duration;
        Handle<Animator> animator;  ///< On the egg model, which stands in for the item.
        Handle<level::UpgradePlate> upgradePlate;
        Handle<FillBar> progressBar;
        Handle<GameObject> limitWarning;
        Handle<level::SimpleProgressCaller> onTakeProgress;  ///< Optional.
        FloatRange hideEggIn{1, 1.5f};
    };

    explicit BirdIncubator(Setup setup) : Warehouse(std::move(setup.base)), _setup(std::move(setup)) {}

    void Init(BirdsManager& manager);
    /// Drawn anew each time.
    float GetDuration() const { return BoostedForBirds(_setup.duration.GetRandom()); }
    bool IsBusy() const;
    /// Where workers stand.
    Vec3 TakePoint() const { return GetPoint().Position(); }

    bool MoveToWarehouse(level::IConsumer& consumer) override;

private:
    void OnAttached() override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void WarnOfLimit();
    void StartHatching();
    void OnItemDropped();
    void OnFinish();
    void OnCrack();
    GameObject& EggModel() const;

    Setup _setup;
    Handle<BirdsManager> _birdsManager;
    std::shared_ptr<DurationData> _data;
    float _cachedDuration = 0;
    Tween _hideTween;
    Tween _limitTween;
    bool _spawning = false;
};

}  // namespace animals
