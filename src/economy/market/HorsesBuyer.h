#pragma once

#include "core/Game.h"

namespace core {
struct MarketSettingsSO;
}

namespace level {
class SimpleProgressCaller;
}

namespace animals {
class AnimalsManager;
class BaseAnimal;
}  // namespace animals

namespace economy {

/// Buys, at a fixed price a head, every animal of one yard that follows the player into its trigger. The sold ones walk
/// off, and are gone when the yard's gates next open or close.
class HorsesBuyer final : public Component {
public:
    struct Setup {
        Handle<animals::AnimalsManager> horsesManager;
        const MarketSettingsSO* settings = nullptr;
        std::vector<Handle<GameObject>> horsesExitPoints;  ///< Used in turn.
        Prefab moneyItem;
        Handle<GameObject> rideCameraBack;  ///< Switched on after a sale.
        std::string tutorialSellHorse;
        Handle<level::SimpleProgressCaller> sellProgress;  ///< For each animal.
        float buyTickRate = 0.15f;                         ///< Seconds between two animals.
        int visualMoneyPerHorse = 5;
    };

    explicit HorsesBuyer(Setup setup) : _setup(std::move(setup)) {}

private:
    using Animals = std::vector<Handle<animals::BaseAnimal>>;

    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

    Routine Sell(Animals herd);
    void TakeOver(animals::BaseAnimal& animal);
    void PayFor(const animals::BaseAnimal& animal);
    void SendOff(animals::BaseAnimal& animal, Vec3 exit);
    Routine ThrowBanknotes();
    void RemoveSold();

    Setup _setup;
    OrderedSet<Handle<animals::BaseAnimal>> _awaitingTurn;  ///< Part of a sale, though they still follow the player.
    Animals _listToRemove;
};

}  // namespace economy
