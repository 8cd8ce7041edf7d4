#pragma once

#include "core/Game.h"

namespace engine {
class ContentNode;
}

namespace core {

struct LevelData;

struct OfflineIncomeSettings {
    int MaxPercent = 0;
    int Amount = 0;  ///< Nuggets an hour.
};

/// What a ranch earns while the player is elsewhere. The more of it is built, the more it pays.
struct OfflineIncomeProgressListSO {
    static constexpr std::string_view kSection = "income";

    std::vector<std::string> List;                ///< The progress keys that count towards completion.
    std::vector<OfflineIncomeSettings> Settings;  ///< By rising completion.
    int MaxAmount = 25;                           ///< The most that can wait unclaimed.

    /// 0 to 100.
    float GetCompletedPercent(const LevelData& record) const;
    /// 0 above the last row.
    int GetHourAmount(float percent) const;
};

void Read(const ContentNode& node, OfflineIncomeProgressListSO& income);

}  // namespace core
