/*
 * Holds the market's prices and order sizes, read from content and then overwritten from the
 * balance table. Both loaders match table names to goods through `FindByTableName` and report
 * whether anything differed.
 */
#include "core/tuning/MarketSettingsSO.h"

#include "core/balance/BalanceTable.h"
#include "core/tuning/AssetTools.h"

namespace core {

namespace {

ResourceInfo* FindByTableName(std::vector<ResourceInfo>& resources, std::string_view name) {
    const std::optional<ResourceType> type = CsvReaderHelper::ItemNameToResourceType(name);
    // Null both for an unknown name and for a known type that the market does not list.
    return type ? FindKeyed(resources, &ResourceInfo::Type, *type) : nullptr;
}

}  // namespace

int ResourceInfo::GetItemAmount(int amountOnStack) const {
    // Walks down from the last row to the first threshold that the stock meets, so rows must
    // ascend. With thresholds 0, 5 and 20, a stock of 7 uses the row of 5. Row 0 also serves a
    // stock below its own threshold.
    int row = Count(ItemAmounts) - 1;
    while (row > 0 && ItemAmounts[row].MinItemsOnStack > amountOnStack) --row;
    return ItemAmounts.at(row).MinMaxRequestRange.GetRandom();
}

const ResourceInfo* MarketSettingsSO::Find(ResourceType type) const {
    return FindKeyed(Resources, &ResourceInfo::Type, type);
}

bool MarketSettingsSO::LoadMarketPrices(const OrderedMap<std::string, int>& prices, bool isTest) {
    Overwriter overwriter(isTest);
    for (const auto& [name, price] : prices) {
        if (ResourceInfo* goods = FindByTableName(Resources, name)) {
            overwriter.Set(goods->Cost, price);
        } else if (name.find("Sell") != name.npos) {
            // Reached only by names that match no goods; without "Sell" in them they are ignored.
            overwriter.Set(HorseCost, price);
        }
    }
    return overwriter.Changed();
}

bool MarketSettingsSO::LoadSettings(const MarketSettingsData& data, bool isTest) {
    Overwriter overwriter(isTest);
    for (const MarketResourceItem& item : data.Items) {
        ResourceInfo* goods = FindByTableName(Resources, item.ResourceType);
        if (!goods) continue;
        overwriter.Set(goods->OrderDuration, item.OrderDuration);
        // Replaces the whole list of rows, so its length may change too.
        overwriter.Set(goods->ItemAmounts, item.ItemAmounts);
    }
    overwriter.Set(CustomerAnimationSpeed, data.CustomerAnimationSpeed);
    return overwriter.Changed();
}

static void Read(const ContentNode& node, ItemAmounts& amounts) {
    // The entry's value is only the range; `ReadKeyed` fills the threshold from the key.
    Read(node, amounts.MinMaxRequestRange);
}

static void Read(const ContentNode& node, ResourceInfo& goods) {
    node.Required("cost", goods.Cost);
    node.Required("orderDuration", goods.OrderDuration);
    node.Optional("limit", goods.Limit);
    node.Optional("banknotes", goods.VisualMoneyAmount);
    goods.ItemAmounts = ReadKeyed(node["orderByStock"], &ItemAmounts::MinItemsOnStack);
    // `GetItemAmount` needs at least one row to draw from.
    if (goods.ItemAmounts.empty()) node["orderByStock"].Fail("expected at least one entry");
}

void Read(const ContentNode& node, MarketSettingsSO& market) {
    market.Resources = ReadKeyed(node["goods"], &ResourceInfo::Type);
    node.Optional("animalCost", market.HorseCost);
    node.Optional("workerStallAvailabilityPercent", market.MarketWorkerStallAvailabilityPercent);
    node.Optional("customerAnimationSpeed", market.CustomerAnimationSpeed);
}

}  // namespace core
