#pragma once

#include <optional>

#include "level/plates/TagShake.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace core {
struct PriceListSO;
struct UpgradePlateNamesListSO;
}  // namespace core

namespace level {

class ActivationPlate;
class UpgradeModule;

/// The price tag on the ground that sells a module's next step. Standing on it with enough money flies the coins in
/// and buys the step; with too little the bar fills red to the share that the player has, and the tag shakes.
class UpgradePlate final : public Component {
public:
    struct Setup {
        Handle<UpgradeModule> upgradeModule;
        Handle<ActivationPlate> activationPlate;  ///< On a child, which is hidden when nothing is left to buy.
        const PriceListSO* priceList = nullptr;
        const UpgradePlateNamesListSO* upgradePlateNamesList = nullptr;
        Handle<GameObject> canvas;
        Handle<Text> name;
        Handle<Text> cost;
        Handle<Image> moneyIcon;
        Handle<GameObject> upgradeIcon;       ///< Marks the steps after the first.
        std::optional<Vec3> upgradePosition;  ///< The local position that it moves to for those steps.
        Prefab moneyItem;
        int dropMoneyAmount = 10;
        float dropRate = 0.1f;  ///< Seconds between the first two coins; the later ones come faster.
    };

    explicit UpgradePlate(Setup setup) : _setup(std::move(setup)) {}
    /// None for a plate without a title.
    const Text* NameLabel() const { return _setup.name.Get(); }
    /// Where it lies, in its parent's space, for the steps after the first; none for a plate that stays put.
    const std::optional<Vec3>& UpgradePosition() const { return _setup.upgradePosition; }

    UpgradeModule& Module() const { return *_setup.upgradeModule; }
    const std::string& Progress() const;
    bool HasUnlocked() const;
    bool HasCondition() const;
    bool HaveUpgrades() const { return NextPrice().has_value(); }
    /// None when everything is bought, and for a key without a price entry.
    std::optional<int> NextPrice() const;
    /// Whether the coins of a purchase are in the air.
    bool IsUpgrading() const { return _isUpgrading; }

    /// Shows the next price, or takes the tag away when there is none.
    void Init(bool instant);
    /// Buys the next step if the player can pay for it.
    void TryUpgrade();

    Event<> OnUpgraded;

private:
    void OnCreated() override { Connect(); }

    /// Once, and on demand: its module may keep it hidden from the start.
    void Connect();
    void ShowName();
    void ShowMoneyState();
    void ShakeIfShort();
    Routine Purchase(int cost);
    Routine FlyCoins();
    void ReportSpending(int cost) const;

    Setup _setup;
    TagShake _shake;
    bool _isUpgrading = false;
    bool _isInit = false;
};

}  // namespace level
