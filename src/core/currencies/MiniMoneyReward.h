#pragma once

#include "core/Game.h"

namespace core {

/// Pays a small reward: a burst of banknotes at the player, and the money a moment later.
class MiniMoneyReward final : public Component {
public:
    struct Setup {
        Prefab burst;  ///< Plays upwards and removes itself.
        float giveMoneyIn = 0.5f;
    };

    explicit MiniMoneyReward(Setup setup) : _setup(std::move(setup)) {}

    void Give(int amount);

private:
    Setup _setup;
};

}  // namespace core
