#pragma once

#include "core/common/Ranges.h"

namespace core {

// What a ranch knows about each progress key: what raising it costs, what must come first, and what its plate says.

struct PriceItem {
    std::string Progress;
    std::vector<int> Costs;  ///< `Costs[n]` raises the key from n to n + 1; past the end there is nothing to buy.
};

/// A list with the two alternatives that the save's A/B flags can choose in its place. An empty one is never chosen.
template <class Item>
struct AbList {
    std::vector<Item> Main;
    std::vector<Item> AbHorsesSwitched;
    std::vector<Item> AbXpProgression;
};

struct PriceListSO {
    static constexpr std::string_view kSection = "prices";

    AbList<PriceItem> Items;

    /// Null for a key without a price.
    const PriceItem* GetItem(std::string_view progress) const;
    int GetItemsCount() const { return Count(Items.Main); }

    bool LoadPricesFromBalanceTable(const OrderedMap<std::string, std::vector<int>>& prices, bool isTest);
};

/// The skins' prices in nuggets, the same on every ranch.
struct SkinPriceListSO : PriceListSO {
    static constexpr std::string_view kSection = "skinPrices";
};

/// A key that must have reached a count; no key means no condition.
struct UpgradeData {
    std::string Progress;
    int Level = 1;
};

struct UnlockInfo {
    std::string Progress;
    std::vector<UpgradeData> Conditions;  ///< One for each purchase; the last governs all later ones.

    /// Whether the condition of the next purchase holds on the current ranch.
    bool HasCondition() const;
};

struct UnlockListSO {
    static constexpr std::string_view kSection = "unlocks";

    AbList<UnlockInfo> List;

    /// Null for a key without an entry.
    const UnlockInfo* GetInfo(std::string_view progress) const;
    bool HasCondition(std::string_view progress, bool trueIfNotFound) const;
};

struct UpgradePlateNamesListSO {
    static constexpr std::string_view kSection = "plateNames";

    OrderedMap<std::string, std::string> Items;

    /// In English; empty for a plate without a title.
    std::string GetName(std::string_view progress) const { return Items.ValueOr(progress, ""); }
};

void Read(const ContentNode& node, PriceListSO& prices);
void Read(const ContentNode& node, UnlockListSO& unlocks);
void Read(const ContentNode& node, UpgradePlateNamesListSO& names);

}  // namespace core
