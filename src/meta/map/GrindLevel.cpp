/*
 * Two map plates hand a shared banner their level and a callback, and the save changes only in
 * GoToLevel, not on activation. Each GoToLevel writes its flags, stores the save and only then
 * asks the loader for the next scene. The check over the level records decides which view of the
 * banner the reset plate shows.
 */
#include "meta/map/GrindLevel.h"

#include "core/analytics/Analytics.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/OfflineIncomeProgressListSO.h"
#include "core/tuning/Tuning.h"
#include "level/flow/LevelLoader.h"
#include "meta/map/MapLevelBanner.h"

namespace meta {
namespace {

void ShowBanner(LevelEnterPlate& plate, Action go, MapLevelBanner::View view) {
    Shared<MapLevelBannerRefSO>().Instance()->Show(plate.GetLevel(), plate.GetName(), plate.Object(), std::move(go),
                                                   view);
}

}  // namespace

bool GrindLevelStatusChecker::CanEnterGrindLevel() {
    const Tuning& tuning = Shared<Tuning>();
    const std::vector<Level>& levels = tuning.Global().Get<LevelListSO>().Levels;
    const SaveFile& save = SaveFile::Instance();
    // One record below the limit is enough to refuse; with no records the answer is true.
    for (int index = 0; index < Count(save.levelData); ++index) {
        // Records past the campaign's end, as an older edition may have left, are measured as its last ranch.
        const TuningAssets* ranch = tuning.FindRanch(AtClamped(levels, index).name);
        const auto* counts = ranch ? ranch->Find<OfflineIncomeProgressListSO>() : nullptr;
        // The limit itself passes: 94 refuses, 95 does not.
        if (counts && counts->GetCompletedPercent(*save.levelData[index]) < kMinPercentToReset) return false;
    }
    return true;
}

bool GrindLevelEnterPlate::IsOffered() const {
    const SaveFile& save = SaveFile::Instance();
    return !save.isGrindLevel && save.areAllLevelsPassed;
}

void GrindLevelEnterPlate::GoToLevel() {
    SaveFile& save = SaveFile::Instance();
    const std::string name(kAnalyticsName);
    const std::string count = save.UpdateAnalyticsCounterAndReturnValue("Go_to_" + name);
    Analytics::Design("Map", {{"Go_to_name", name}, {"Go_to_index", count}});

    save.isGrindLevel = true;
    // On a first load the flag is left as it stands, not cleared.
    if (!save.grindLevel.IsLoadingFirstTime) save.loadingFromMap = true;
    save.SaveToDefaultPath();
    Shared<level::LevelLoaderRefSO>().Instance()->LoadNextScene();
}

void GrindLevelEnterPlate::OnActivated() {
    ShowBanner(
        *this, [this] { GoToLevel(); }, MapLevelBanner::View::Ranch);
}

bool FakeLevelEnterPlate::IsOffered() const {
    const SaveFile& save = SaveFile::Instance();
    // Unlike the plate above, this one is also offered on the grind level.
    return save.areAllLevelsPassed || save.isGrindLevel;
}

void FakeLevelEnterPlate::GoToLevel() {
    SaveFile& save = SaveFile::Instance();
    save.firstLevelBlocked = false;
    // No level has this index, so WaitingLevel finds none.
    save.newOpenedLevel = -1;
    save.xpData = {};
    save.playerItems = {};
    save.lastUsedItem = {};
    save.checkPoint = 0;
    save.loadingFromMap = false;
    save.goldNuggets = 0;
    save.level = 0;
    // IsOpen counts these records, so earlier ranches close again on the map.
    save.levelData.clear();
    // Made on the grind level, the reset would otherwise reload that, with no campaign behind it to return to.
    save.isGrindLevel = false;
    save.SaveToDefaultPath();
    Shared<level::LevelLoaderRefSO>().Instance()->LoadNextScene();
}

void FakeLevelEnterPlate::OnActivated() {
    // Worked out at each activation, so the banner follows the progress made since the last one.
    const bool isReady = GrindLevelStatusChecker::CanEnterGrindLevel();
    ShowBanner(
        *this, [this] { GoToLevel(); }, isReady ? MapLevelBanner::View::Reset : MapLevelBanner::View::ResetNotReady);
}

}  // namespace meta
