#pragma once

#include "core/common/Ranges.h"
#include "core/kinds/ResourceType.h"

namespace core {

struct MarketSettingsData;

/// How much a customer orders once the stall holds a certain stock.
struct ItemAmounts {
    int MinItemsOnStack = 0;
    IntRange MinMaxRequestRange;

    bool operator==(const ItemAmounts&) const = default;
};

/// One kind of goods that the market sells.
struct ResourceInfo {
    ResourceType Type{};
    std::vector<core::ItemAmounts> ItemAmounts;  ///< By rising stock.
    FloatRange OrderDuration;                    ///< Seconds that a customer takes to buy.
    int Limit = 0;                               ///< From this stock on, new orders prefer the kind.
    int Cost = 0;                                ///< Of one item.
    int VisualMoneyAmount = 1;                   ///< Banknotes that fly for an order.

    /// Draws the size of an order.
    int GetItemAmount(int amountOnStack) const;
};

struct MarketSettingsSO {
    static constexpr std::string_view kSection = "market";

    std::vector<ResourceInfo> Resources;
    int HorseCost = 500;  ///< What the buyer of live animals pays for one.
    int MarketWorkerStallAvailabilityPercent = 50;
    float CustomerAnimationSpeed = 1;

    /// Null for goods that this market does not sell.
    const ResourceInfo* Find(ResourceType type) const;

    bool LoadMarketPrices(const OrderedMap<std::string, int>& prices, bool isTest);
    bool LoadSettings(const MarketSettingsData& data, bool isTest);
};

void Read(const ContentNode& node, MarketSettingsSO& market);

}  // namespace core
