#pragma once

#include "core/common/Ranges.h"

namespace core {

struct Level {
    std::string name;      ///< Of its scene, and of its folder under ranches/.
    bool isTuned = false;  ///< It has its tuning, which comes ahead of the rest.
    bool isBuilt = false;  ///< It has its land too, and can be played.
};

/// The campaign, from levels.yaml.
struct LevelListSO {
    static constexpr std::string_view kSection = "levels";

    std::vector<Level> Levels;
    Level GrindLevel;
    Level AbHorsesSwitchedFirstLevel;

    /// The ranch to load now. A save that has run past the last one has passed them all, and starts over.
    std::string GetLevel() const;
    std::string GetLevel(int index) const { return Levels.at(index).name; }
    bool IsLast() const;
    int GetLastIndex() const { return Count(Levels) - 1; }
};

/// The money that a ranch starts with.
struct LevelSettingsSO {
    static constexpr std::string_view kSection = "startingMoney";

    std::vector<int> LevelMoney;  ///< By level.
    int GrindLevelMoney = 0;

    bool LoadFromBalanceTable(const std::vector<int>& money, bool isTest);
};

void Read(const ContentNode& node, LevelListSO& list);
void Read(const ContentNode& node, LevelSettingsSO& settings);

}  // namespace core
