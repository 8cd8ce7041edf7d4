/*
 * Chooses the ranch to load from the save, and reads the campaign and its starting money.
 * `GetLevel()` also writes to the save when the campaign has been passed.
 */
#include "core/tuning/LevelListSO.h"

#include "core/save/SaveFile.h"
#include "core/tuning/AssetTools.h"
#include "platform/ZelvoMorsk.h"

namespace core {

std::string LevelListSO::GetLevel() const {
    SaveFile& save = SaveFile::Instance();
    const bool isPastTheEnd = save.level >= Count(Levels);
    if (isPastTheEnd) save.areAllLevelsPassed = true;
    // Returns before the reset below, so a grind level leaves `save.level` past the end.
    if (save.isGrindLevel) return GrindLevel.name;

    if (isPastTheEnd) {
        Shared<platform::ZelvoMorsk>().GameEnded();
        // Reset before the choice below, so that a new round can begin with the swapped first
        // level.
        save.level = 0;
    }
    return save.abHorsesSwitched && save.level == 0 ? AbHorsesSwitchedFirstLevel.name : GetLevel(save.level);
}

bool LevelListSO::IsLast() const {
    return SaveFile::Instance().level == GetLastIndex();
}

bool LevelSettingsSO::LoadFromBalanceTable(const std::vector<int>& money, bool isTest) {
    Overwriter overwriter(isTest);
    overwriter.SetEach(LevelMoney, money);
    // `SetEach` keeps the list's length; this takes over the table's.
    if (!isTest) LevelMoney = money;
    return overwriter.Changed();
}

static void Read(const ContentNode& node, Level& level) {
    Read(node, level.name);
    // The name must be read first, as both paths contain it.
    level.isTuned = Shared<Content>().Exists("ranches/" + level.name + "/tuning.yaml");
    level.isBuilt = Shared<Content>().Exists("ranches/" + level.name + "/land.yaml");
}

void Read(const ContentNode& node, LevelListSO& list) {
    RequiredTable(node, "levels", list.Levels);
    node.Required("grindLevel", list.GrindLevel);
    // `front()` relies on the check above that the list is not empty.
    list.AbHorsesSwitchedFirstLevel = node.Or("abHorsesSwitchedFirstLevel", list.Levels.front());
}

void Read(const ContentNode& node, LevelSettingsSO& settings) {
    RequiredTable(node, "levels", settings.LevelMoney);
    node.Required("grindLevel", settings.GrindLevelMoney);
}

}  // namespace core
