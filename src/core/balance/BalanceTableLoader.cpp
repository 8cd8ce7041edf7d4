/*
 * Reads a balance table and spreads its parts over the tuning assets, noting whether any of them
 * differed. Lists with an entry per level are matched with the levels by position, and records
 * with a name by that name. The text is parsed to its end before the first asset is touched, so a
 * malformed table leaves them all alone. The outcome is kept in shared state for
 * `HasBalanceChanged`.
 */
#include "core/balance/BalanceTableLoader.h"

#include "core/balance/BalanceTable.h"
#include "core/tuning/BanditsSettingsSO.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/ProductionSettings.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TraderSettingsSO.h"
#include "core/tuning/Tuning.h"

namespace core {
namespace {

// Outlives the `Distributor`, which is gone once its table has been applied.
struct LastTable {
    bool changedBalance = false;
};

/// Hands each part of a table to the asset that owns it.
class Distributor {
public:
    explicit Distributor(bool isTest) : _isTest(isTest) {}

    bool Apply(const BalanceTable& table) {
        InOrder(OfEachLevel<PriceListSO>(), table.LevelPrices, &PriceListSO::LoadPricesFromBalanceTable);
        InOrder(OfEachLevel<MarketSettingsSO>(), table.MarketPrices, &MarketSettingsSO::LoadMarketPrices);
        InOrder(OfEachLevel<MarketSettingsSO>(), table.MarketSettings, &MarketSettingsSO::LoadSettings);
        InOrder(OfEachLevel<TraderSettingsSO>(), table.MerchantPrices, &TraderSettingsSO::LoadPricesFromBalanceTable);

        // The table has a reward only for the levels that have bandits.
        std::vector<BanditsSettingsSO*> bandits = OfEachLevel<BanditsSettingsSO>();
        // With bandits in levels 1 and 3 and rewards 50, 80, dropping the null of level 2 lets 80
        // reach level 3.
        std::erase(bandits, nullptr);
        InOrder(bandits, table.BanditRewards, &BanditsSettingsSO::LoadPricesFromBalanceTable);

        // `|=` evaluates its right side even when the flag is already set, so a first difference
        // does not keep later assets from loading.
        _changed |= _tuning.Global().Get<SkinPriceListSO>().LoadPricesFromBalanceTable(table.SkinsPrices, _isTest);
        if (!table.StartingMoney.empty()) {
            _changed |= _tuning.Global().Get<LevelSettingsSO>().LoadFromBalanceTable(table.StartingMoney, _isTest);
        }

        ByProgressKey<ProductionHouseSettingsSO>(table.ProductionHouses);
        ByProgressKey<DeathHouseProductionSettingsSO>(table.DeathHouses);
        ByProgressKey<FactorySettingsSO>(table.Factories);
        ByProgressKey<GardenSettingsSO>(table.Gardens);
        return _changed;
    }

private:
    /// Null for a level without one.
    template <class Asset>
    std::vector<Asset*> OfEachLevel() const {
        std::vector<Asset*> assets;
        for (const Level& level : _tuning.Global().Get<LevelListSO>().Levels) {
            // The null holds the level's place; without it, later levels would get their
            // neighbour's values.
            assets.push_back(level.isTuned ? _tuning.Ranch(level.name).Find<Asset>() : nullptr);
        }
        return assets;
    }

    template <class Asset, class Values, class Loader>
    void InOrder(const std::vector<Asset*>& assets, const std::vector<Values>& values, Loader load) {
        // Stops at the shorter list: levels without values keep theirs, and surplus values are
        // ignored.
        for (int n = 0; n < std::min(Count(assets), Count(values)); ++n) {
            if (assets[n]) _changed |= (assets[n]->*load)(values[n], _isTest);
        }
    }

    /// Each record goes to the first ranch that has an asset of its name.
    template <class Asset, class Record>
    void ByProgressKey(const std::vector<Record>& records) {
        for (const Record& record : records) {
            for (const auto& ranch : _tuning.Ranches()) {
                Asset* asset = ranch.second.template Find<Asset>(record.Progress);
                // A name that no ranch knows falls through the loop without effect.
                if (!asset) continue;
                _changed |= asset->Load(record, _isTest);
                break;
            }
        }
    }

    const Tuning& _tuning = Shared<Tuning>();
    bool _isTest;
    bool _changed = false;
};

std::optional<BalanceTable> TryReadTable(std::string_view csv) {
    try {
        return CsvReaderHelper::ReadTable(csv);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

void BalanceTableLoader::ReadCSV(std::string_view csv, bool isTest) {
    if (csv.empty()) return;
    const std::optional<BalanceTable> table = TryReadTable(csv);
    // A table that could not be read sets this to false, while the empty text above leaves the
    // last answer standing.
    Shared<LastTable>().changedBalance = table && Distributor(isTest).Apply(*table);
}

bool BalanceTableLoader::HasBalanceChanged() {
    return Shared<LastTable>().changedBalance;
}

}  // namespace core
