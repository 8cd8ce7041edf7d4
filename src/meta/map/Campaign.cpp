/*
 * Answers questions about campaign progress from the save and the level list, and changes neither.
 */
#include "meta/map/Campaign.h"

#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"

namespace meta::campaign {
namespace {

const LevelListSO& LevelList() {
    return Shared<Tuning>().Global().Get<LevelListSO>();
}

/// None outside the campaign.
const Level* FindLevel(int index) {
    // The last index is itself valid. A negative one, such as the -1 that a campaign reset stores,
    // gives null.
    return index >= 0 && index <= LevelList().GetLastIndex() ? &LevelList().Levels[index] : nullptr;
}

}  // namespace

std::optional<int> WaitingLevel() {
    const int opened = SaveFile::Instance().newOpenedLevel;
    const Level* level = FindLevel(opened);
    return level && level->isBuilt ? std::optional(opened) : std::nullopt;
}

bool NextLevelIsUnbuilt() {
    const Level* level = FindLevel(SaveFile::Instance().newOpenedLevel);
    return level && !level->isBuilt;
}

bool IsOpen(int index) {
    const SaveFile& save = SaveFile::Instance();
    // The grind level is kept outside Levels, so it is settled before FindLevel.
    if (index == SaveFile::kGrindLevelIndex) {
        return LevelList().GrindLevel.isBuilt && (save.areAllLevelsPassed || save.isGrindLevel);
    }
    const Level* level = FindLevel(index);
    // With 2 records, indexes 0 and 1 are open, and 2 only if it is the newly opened level.
    return level && level->isBuilt && (index < Count(save.levelData) || index == save.newOpenedLevel);
}

}  // namespace meta::campaign
