#pragma once

#include "core/Game.h"

namespace core {

/// Pays a small reward: a burst of banknotes at the player, and the money a moment later. What a closed game kept
/// from arriving is paid at the ranch's next start.
class MiniMoneyReward final : public Component {
public:
    struct Setup {
        Prefab burst;  ///< Plays upwards and removes itself.
        float giveMoneyIn = 0.5f;
    };

    explicit MiniMoneyReward(Setup setup) : _setup(std::move(setup)) {}

    void Give(int amount);

private:
    void OnFirstFrame() override;

    Setup _setup;
};

}  // namespace core
