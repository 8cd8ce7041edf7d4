#pragma once

#include <string_view>

namespace core {

/// Writes the balance table over the tuning assets: `ReadCSV(Ruvel::EconomyTestsPrices())`, once, before the first
/// ranch loads. The table only overwrites. It creates no asset and no key, and what names none is passed over.
class BalanceTableLoader {
public:
    /// A test compares without writing. An empty text does nothing, and a table with too few cells changes nothing.
    static void ReadCSV(std::string_view csv, bool isTest = false);

    /// Whether the last table differed from the assets.
    static bool HasBalanceChanged();
};

}  // namespace core
