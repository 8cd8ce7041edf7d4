/*
 * Loads the shared and the ranches' tuning assets and finds them again by section and name.
 * `SectionReader` walks one list of asset types for both and differs only in how it finds a
 * section: a shared one is a file of its own, a ranch's is a key in the ranch's file. The `Tuning`
 * constructor does all the reading: shared assets, then the level list, then the tuned ranches.
 */
#include "core/tuning/Tuning.h"

#include <fmt/format.h>

#include "core/tuning/BanditsSettingsSO.h"
#include "core/tuning/DialogueContainerSO.h"
#include "core/tuning/DiggingSettings.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/MarketSettingsSO.h"
#include "core/tuning/OfflineIncomeProgressListSO.h"
#include "core/tuning/ProductionSettings.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TownSettings.h"
#include "core/tuning/TraderSettingsSO.h"
#include "core/tuning/UnitSettings.h"
#include "core/tuning/WorkerUpgrades.h"
#include "engine/content/Content.h"

namespace core {
namespace {

/// Reads the section of each kind of asset, where there is one.
class SectionReader {
public:
    using FindSection = std::function<std::optional<ContentNode>(std::string_view)>;

    SectionReader(TuningAssets& assets, FindSection find) : _assets(assets), _find(std::move(find)) {}

    void ReadAll() {
        One<PriceListSO>();
        One<SkinPriceListSO>();
        One<UnlockListSO>();
        One<UpgradePlateNamesListSO>();
        One<LevelSettingsSO>();
        One<PlayerSettingsSO>();
        One<WorkersSettingsSO>();
        One<LevelWorkerUpgrades>();
        One<OfflineIncomeProgressListSO>();

        ByName<ProductionHouseSettingsSO>();
        ByName<DeathHouseProductionSettingsSO>();
        ByName<FactorySettingsSO>();
        ByName<GardenSettingsSO>();
        One<ResourceStorageSettingsSO>();
        One<MarketSettingsSO>();

        One<TraderSettingsSO>();
        One<BanditsSettingsSO>();
        ByName<DialogueContainerSO>();

        One<BuildingReceiptsSO>();
        One<TrainSettingsSO>();
        One<TrolleyReceiptSO>();

        One<PitSettingsSO>();
        One<RockSettingsSO>();
        One<CartSettingsSO>();
    }

private:
    /// The section is the asset.
    template <class Asset>
    void One() {
        const std::optional<ContentNode> section = _find(Asset::kSection);
        // A missing section is no error at this point; `Get` throws later, when the asset is asked
        // for.
        if (!section) return;
        // Stored under the empty name, the default of `Get`. The conversion must come before the
        // check below, which rejects the keys that it left unread.
        _assets.Add({}, section->As<Asset>());
        section->RejectUnreadKeys();
    }

    /// The section holds an asset under each name.
    template <class Asset>
    void ByName() {
        const std::optional<ContentNode> section = _find(Asset::kSection);
        if (!section) return;
        for (const auto& [name, node] : section->Entries()) {
            _assets.Add(name.template As<std::string>(), node.template As<Asset>());
        }
        section->RejectUnreadKeys();
    }

    // A reference, so the assets must outlive the reader.
    TuningAssets& _assets;
    FindSection _find;
};

std::optional<ContentNode> FindGlobalSection(std::string_view section) {
    const std::string path = fmt::format("tuning/{}.yaml", section);
    if (!Shared<Content>().Exists(path)) return std::nullopt;
    return Shared<Content>().Load(path);
}

TuningAssets ReadRanch(const std::string& name) {
    const std::string path = fmt::format("ranches/{}/tuning.yaml", name);
    const ContentNode file = Shared<Content>().Load(path);
    // The path becomes the source that `FailMissing` puts in front of its message.
    TuningAssets assets(path);
    SectionReader(assets, [&](std::string_view section) { return file.Find(section); }).ReadAll();
    // Only after `ReadAll` has looked up each section can a leftover key, such as a misspelt
    // section, be told from a used one.
    file.RejectUnreadKeys();
    return assets;
}

}  // namespace

// The first match wins, so a second asset of the same section and name would stay hidden. The
// typed `Find` casts the result unchecked, so no two asset types may share a `kSection`;
// `SkinPriceListSO` declares its own for that reason.
void* TuningAssets::Find(std::string_view section, std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.section == section && entry.name == name) return entry.asset.get();
    }
    return nullptr;
}

void TuningAssets::FailMissing(std::string_view section, std::string_view name) const {
    if (name.empty()) throw ContentError(fmt::format("{}: expected \"{}\"", _source, section));
    throw ContentError(fmt::format("{}: expected \"{}\" among the \"{}\"", _source, name, section));
}

Tuning::Tuning() : _global("tuning/") {
    SectionReader(_global, FindGlobalSection).ReadAll();
    const auto levels = Shared<Content>().LoadAs<LevelListSO>("levels.yaml");
    // Added by hand, since the level list lives outside the tuning directory that
    // `FindGlobalSection` searches.
    _global.Add({}, levels);

    std::vector<Level> all = levels.Levels;
    // The two extra levels go last to keep the campaign's order in front.
    all.insert(all.end(), {levels.GrindLevel, levels.AbHorsesSwitchedFirstLevel});
    for (const Level& level : all) {
        // A name that occurs twice is read once. Levels that are not tuned get no entry, which
        // makes `Ranch` throw for them.
        if (level.isTuned && !_ranches.Contains(level.name)) _ranches[level.name] = ReadRanch(level.name);
    }
}

const TuningAssets& Tuning::Ranch(std::string_view name) const {
    if (const TuningAssets* ranch = FindRanch(name)) return *ranch;
    throw ContentError(fmt::format("levels.yaml: the ranch \"{}\" is not built", name));
}

}  // namespace core
