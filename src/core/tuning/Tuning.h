#pragma once

#include <memory>
#include <string_view>

#include "core/Game.h"

namespace core {

/// The tuning assets of one ranch, or those that all ranches share. They stay where they are for the whole process, so
/// a `Setup` holds them by pointer:
///
///     const TuningAssets& ranch = Shared<Tuning>().Ranch("texas");
///     ranch.Get<MarketSettingsSO>();                           // the section "market"
///     ranch.Get<FactorySettingsSO>("Factory Pumpkin Upgrade");  // one of the section "factories"
class TuningAssets {
public:
    /// `source` says where the assets are written, for errors.
    explicit TuningAssets(std::string source = {}) : _source(std::move(source)) {}

    /// Throws `ContentError` when there is none.
    template <class Asset>
    Asset& Get(std::string_view name = {}) const {
        Asset* asset = Find<Asset>(name);
        if (!asset) FailMissing(Asset::kSection, name);
        return *asset;
    }
    template <class Asset>
    Asset* Find(std::string_view name = {}) const {
        return static_cast<Asset*>(Find(Asset::kSection, name));
    }

    template <class Asset>
    void Add(std::string name, Asset asset) {
        _entries.push_back({Asset::kSection, std::move(name), std::make_shared<Asset>(std::move(asset))});
    }

private:
    struct Entry {
        std::string_view section;
        std::string name;
        std::shared_ptr<void> asset;
    };

    void* Find(std::string_view section, std::string_view name) const;
    [[noreturn]] void FailMissing(std::string_view section, std::string_view name) const;

    std::string _source;
    std::vector<Entry> _entries;
};

/// Every tuning asset of the game, read and checked by the first `Shared<Tuning>()`, which throws `ContentError` for
/// broken content. A ranch's assets are the sections of ranches/NAME/tuning.yaml; a shared one is tuning/SECTION.yaml.
/// The balance table then overwrites some of their values.
///
/// A new kind of asset is a record with a `kSection` and a `Read`, and one line in Tuning.cpp.
class Tuning {
public:
    Tuning();

    const TuningAssets& Global() const { return _global; }
    /// Throws `ContentError` for a ranch that is not built.
    const TuningAssets& Ranch(std::string_view name) const;
    const TuningAssets* FindRanch(std::string_view name) const { return _ranches.Find(name); }
    /// The built ones: the campaign in order, then the others.
    const OrderedMap<std::string, TuningAssets>& Ranches() const { return _ranches; }

private:
    TuningAssets _global;
    OrderedMap<std::string, TuningAssets> _ranches;
};

}  // namespace core
