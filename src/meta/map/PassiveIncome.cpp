/*
 * Pays a ranch for the whole hours between a time stamp in its saved level data and the wall
 * clock, and stores the sum there up to a cap. The rate and the cap come from the ranch's tuning
 * table. The calculator's const methods write into the save through a pointer. During play,
 * OnlineIncomeCalculator keeps moving some of the stamps forward, so that those hours are not
 * paid.
 */
#include "meta/map/PassiveIncome.h"

#include <cmath>

#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/OfflineIncomeProgressListSO.h"
#include "core/tuning/Tuning.h"
#include "platform/WallClock.h"

namespace meta {
namespace {

constexpr double kHour = 3600;
constexpr double kOnlineTick = 10;

double Now() {
    return double(Shared<platform::WallClock>().UtcNow().UnixSeconds());
}

}  // namespace

OfflineIncomeCalculator::OfflineIncomeCalculator(int levelIndex) {
    const Tuning& tuning = Shared<Tuning>();
    const TuningAssets* ranch = tuning.FindRanch(AtClamped(tuning.Global().Get<LevelListSO>().Levels, levelIndex).name);
    if (ranch) _incomeProgressList = ranch->Find<OfflineIncomeProgressListSO>();
    SaveFile& save = SaveFile::Instance();
    if (levelIndex < Count(save.levelData)) _levelData = save.levelData[levelIndex].get();
}

float OfflineIncomeCalculator::GetCompletedPercent() const {
    return _incomeProgressList && _levelData ? _incomeProgressList->GetCompletedPercent(*_levelData) : 0;
}

int OfflineIncomeCalculator::GetHourAmount() const {
    return _incomeProgressList && _levelData ? _incomeProgressList->GetHourAmount(GetCompletedPercent()) : 0;
}

int OfflineIncomeCalculator::GetMaxAmount() const {
    return _incomeProgressList ? _incomeProgressList->MaxAmount : 0;
}

int OfflineIncomeCalculator::GetStoredAmount() const {
    return GetCompletedPercent() >= 1 && GetHourAmount() > 0 ? _levelData->OfflineIncomeAmount : 0;
}

bool OfflineIncomeCalculator::CanEarn() const {
    return _levelData && GetMaxAmount() > 0;
}

void OfflineIncomeCalculator::CalculateIncome() const {
    if (!_levelData) return;
    int& stored = _levelData->OfflineIncomeAmount;
    // Time spent with a full store earns nothing later, because the stamp moves on with it.
    if (stored >= GetMaxAmount()) return RestartClock();

    const double hours = std::trunc((Now() - _levelData->LastOfflineIncomeTime) / kHour);
    // Under an hour the stamp stays, so that short absences can add up to a full hour.
    if (hours <= 0) return;
    RestartClock();
    const double gain = hours * GetHourAmount();
    // At 40 an hour, 9000 seconds count as 2 hours and add 80. The cap is applied in double,
    // before the cast, so a very long absence cannot overflow the int.
    if (gain > 0) stored = int(std::min<double>(GetMaxAmount(), stored + gain));
}

void OfflineIncomeCalculator::ResetIncome() const {
    if (_levelData) _levelData->OfflineIncomeAmount = 0;
    RestartClock();
}

void OfflineIncomeCalculator::RestartClock() const {
    if (_levelData) _levelData->LastOfflineIncomeTime = Now();
}

void OnlineIncomeCalculator::OnFrame() {
    if (Time::Now() - _lastUpdate <= kOnlineTick) return;
    _lastUpdate = Time::Now();
    const SaveFile& save = SaveFile::Instance();
    for (int level = 0; level < Count(save.levelData); ++level) {
        const OfflineIncomeCalculator income(level);
        if (level == save.level || income.GetHourAmount() == 0) income.RestartClock();
    }
}

}  // namespace meta
