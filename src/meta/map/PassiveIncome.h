#pragma once

#include "core/Game.h"

namespace core {
struct LevelData;
struct OfflineIncomeProgressListSO;
}  // namespace core

namespace meta {

/// The nuggets that one ranch of the campaign earns, by whole hours of the wall clock, while the player is elsewhere.
/// A ranch that has not been reached, or has no income table, answers 0 to everything.
class OfflineIncomeCalculator {
public:
    explicit OfflineIncomeCalculator(int levelIndex);

    float GetCompletedPercent() const;
    int GetHourAmount() const;
    int GetMaxAmount() const;
    /// What waits to be claimed; nothing while the ranch does not earn.
    int GetStoredAmount() const;
    /// Whether the ranch has been started and has an income to earn, though it may earn nothing an hour yet.
    bool CanEarn() const;

    /// Adds the hours that have passed, and drops the odd minutes.
    void CalculateIncome() const;
    /// Empties the store, and starts a new hour.
    void ResetIncome() const;
    void RestartClock() const;

private:
    const OfflineIncomeProgressListSO* _incomeProgressList = nullptr;
    LevelData* _levelData = nullptr;
};

/// Keeps income from piling up for the ranch that is being played, and for those that earn nothing yet.
class OnlineIncomeCalculator final : public Component {
    void OnFrame() override;

    double _lastUpdate = 0;
};

}  // namespace meta
