#pragma once

#include "core/tuning/MarketSettingsSO.h"

namespace core {

struct ProductionHouseData {
    std::string Progress;
    std::vector<float> Durations;
    std::vector<int> ItemDrops;
    std::vector<int> OverallProductionItems;  ///< Butcheries only.
};

struct DefaultFactoryData {
    std::string Progress;
    int Input = 0;
    int Output = 0;
    float Duration = 0;
};

struct GardenDataItem {
    std::string Progress;
    float From = 0;
    float To = 0;
};

struct MerchantPrice {
    int Money = 0;
    int Amount = 0;
};

struct MarketResourceItem {
    std::string ResourceType;  ///< As the table names it.
    std::vector<core::ItemAmounts> ItemAmounts;
    FloatRange OrderDuration;
};

struct MarketSettingsData {
    std::vector<MarketResourceItem> Items;
    float CustomerAnimationSpeed = 1;
};

/// What the balance table says, not yet matched with any asset.
struct BalanceTable {
    using Prices = OrderedMap<std::string, std::vector<int>>;

    Prices SkinsPrices;

    // One for each level's block.
    std::vector<Prices> LevelPrices;
    std::vector<OrderedMap<std::string, MerchantPrice>> MerchantPrices;
    std::vector<MarketSettingsData> MarketSettings;

    // Only from the blocks that have them.
    std::vector<int> StartingMoney;
    std::vector<OrderedMap<std::string, int>> MarketPrices;
    std::vector<int> BanditRewards;
    std::vector<ProductionHouseData> ProductionHouses;
    std::vector<ProductionHouseData> DeathHouses;
    std::vector<DefaultFactoryData> Factories;
    std::vector<GardenDataItem> Gardens;
};

/// Reads the designers' spreadsheet: rows end in "@ ", and the first row heads a block of columns for the skins and
/// one for each level. A level's block holds, from the top, its starting money, its price list, market prices, the
/// trader's prices, the reward for bandits, and the settings of its houses, factories, fields and market.
class CsvReaderHelper {
public:
    /// Passes over cells that do not parse. Throws `std::out_of_range` for a row with too few cells.
    static BalanceTable ReadTable(std::string_view text);

    /// The kind of goods that the table calls by exactly this name.
    static std::optional<ResourceType> ItemNameToResourceType(std::string_view name);
};

}  // namespace core
