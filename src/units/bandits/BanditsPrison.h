#pragma once

#include "economy/pits/PitParts.h"

namespace level {
class ICatchable;
class LassoUnstickTrigger;
class SimpleProgressCaller;
}  // namespace level

namespace units {

/// Takes in the bandits that are dragged to its door, and pays for each once he stands in the cell. The nuggets fly out
/// of its own object, as they do out of a pit.
class BanditsPrison final : public Component {
public:
    struct Setup {
        Handle<level::LassoUnstickTrigger> unstickTrigger;
        std::vector<Handle<GameObject>> idlePoints;                ///< Used in turn.
        Handle<level::SimpleProgressCaller> simpleProgressCaller;  ///< Optional.
        Prefab goldenNugget;
        const PitSettingsSO* pitSettings = nullptr;
    };

    explicit BanditsPrison(Setup setup)
        : _setup(std::move(setup)), _rewardSpawner(*_setup.pitSettings, _setup.goldenNugget, *this) {}

    void SpawnReward(int amount);

private:
    void OnCreated() override;

    void Jail(level::ICatchable& catchable);

    Setup _setup;
    economy::PitRewardSpawner _rewardSpawner;
    int _currentIdlePoint = 0;
};

}  // namespace units
