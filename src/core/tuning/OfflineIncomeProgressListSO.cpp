/*
 * Measures how much of a ranch is built and looks up the hourly pay for such a percentage.
 */
#include "core/tuning/OfflineIncomeProgressListSO.h"

#include "core/save/SavedState.h"
#include "core/tuning/AssetTools.h"

namespace core {

float OfflineIncomeProgressListSO::GetCompletedPercent(const LevelData& record) const {
    int built = 0;
    // A key counts once, however high its level: 3 built of 8 listed give 300 / 8 = 37.5.
    for (const std::string& key : List) built += record.Progress.ValueOr(key, 0) > 0;
    return float(100 * built) / float(List.size());
}

int OfflineIncomeProgressListSO::GetHourAmount(float percent) const {
    // The first row whose bound reaches the percentage wins, the bound included, so the rows must
    // rise.
    for (const OfflineIncomeSettings& row : Settings) {
        if (float(row.MaxPercent) >= percent) return row.Amount;
    }
    return 0;
}

static void Read(const ContentNode& node, OfflineIncomeSettings& row) {
    node.Required("upToPercent", row.MaxPercent);
    node.Required("nuggets", row.Amount);
}

void Read(const ContentNode& node, OfflineIncomeProgressListSO& income) {
    RequiredTable(node, "counts", income.List);
    node.Required("perHour", income.Settings);
    node.Optional("limit", income.MaxAmount);
}

}  // namespace core
