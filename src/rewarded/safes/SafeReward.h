#pragma once

#include "core/Game.h"

namespace core {
class MiniMoneyReward;
}

namespace rewarded {

/// What a chest pays once it is opened.
class SafeReward : public Component {
public:
    virtual void GiveReward(int reward) = 0;
};

/// Banknotes that fly to the hero, and the report of the money.
class MoneySafeReward final : public SafeReward {
public:
    struct Setup {
        Handle<core::MiniMoneyReward> money;
    };

    explicit MoneySafeReward(Setup setup) : _setup(std::move(setup)) {}

    void GiveReward(int reward) override;

private:
    Setup _setup;
};

/// Gold nuggets that burst from the chest.
class NuggetsSafeReward final : public SafeReward {
public:
    struct Setup {
        Prefab burst;  ///< Plays and removes itself.
    };

    explicit NuggetsSafeReward(Setup setup) : _setup(std::move(setup)) {}

    void GiveReward(int reward) override;

private:
    Setup _setup;
};

}  // namespace rewarded
