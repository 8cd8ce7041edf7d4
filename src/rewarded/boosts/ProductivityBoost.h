#pragma once

#include "ads/offers/DefaultRv.h"

namespace rewarded {

/// A timed HUD offer that makes everything on the ranch produce faster while it runs.
struct ProductivityBoostSettings {
    ads::DefaultRvSettings rv;
    float PercentBoost = 20;  ///< Added to every production boost, in percent.
};

/// Adds its percentage to the ranch's production boost while it runs. It takes it back when its time is over, and
/// also when the ranch closes first, so a boost neither outlives its ranch nor adds up with itself.
class ProductivityBoostReward final : public Component, public ads::IRvReward {
public:
    explicit ProductivityBoostReward(const ProductivityBoostSettings& settings) : _settings(&settings) {}

    void Activate() override;
    void Deactivate() override;

private:
    void OnDestroyed() override { Deactivate(); }

    const ProductivityBoostSettings* _settings;
    float _applied = 0;  ///< What it has added, and has to take back.
};

/// The productivity boosts of the campaign's ranches, by level number from 1, which the publisher retunes from afar:
/// how much faster, for how long, and how long each step waits.
class ProductivityBoostLoadable final : public ads::LoadableConfig {
public:
    explicit ProductivityBoostLoadable(OrderedMap<int, ProductivityBoostSettings> data) : _data(std::move(data)) {}

    /// None for a level that has no boost.
    const ProductivityBoostSettings* Level(int level) const { return _data.Find(level); }
    ProductivityBoostSettings* Level(int level) { return _data.Find(level); }

    /// Goes through the levels in order and stops at the first that the text lacks.
    void Load(const std::string& json) override;

private:
    OrderedMap<int, ProductivityBoostSettings> _data;
};

}  // namespace rewarded
