#pragma once

#include "rewarded/safes/MoneySafe.h"

namespace rewarded {

/// The money chests of every ranch, by level number (from 1) and in the order in which they come: the settings that
/// the chests are built with. The publisher retunes each chest's key, how long it stays and what it pays from afar;
/// the rest stays as the ranch gives it.
class AllSafesLoadable final : public ads::LoadableConfig {
public:
    explicit AllSafesLoadable(OrderedMap<int, std::vector<MoneySafeSettings>> data) : _data(std::move(data)) {}

    /// None for a level without chests.
    const std::vector<MoneySafeSettings>* Level(int level) const { return _data.Find(level); }

    /// Goes through the levels and their chests in order and stops at the first that the text lacks, which keeps
    /// its own values, as do all after it.
    void Load(const std::string& json) override;

private:
    OrderedMap<int, std::vector<MoneySafeSettings>> _data;
};

}  // namespace rewarded
