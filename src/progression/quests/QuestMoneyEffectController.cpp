#include "progression/quests/QuestMoneyEffectController.h"

#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"

namespace progression {
namespace {

/// Kept among the ranch's progress keys, and only while there is any.
const std::string kMoneyInFlight = "QuestRewardInFlight";

void Pay(int amount) {
    auto& keys = SaveFile::Instance()._progress();
    if ((keys[kMoneyInFlight] -= amount) <= 0) keys.Remove(kMoneyInFlight);
    Shared<MoneySO>().Add(amount);
}

}  // namespace

RoutineHandle QuestMoneyEffectController::Play(int amount, int reward) {
    if (reward <= 0) return {};
    SaveFile::Instance()._progress()[kMoneyInFlight] += reward;

    const int coins = std::max(std::clamp(amount, _minMaxMoneyAmount.Min, _minMaxMoneyAmount.Max), 1);
    return StartRoutine(Launch(coins, [coins, piece = reward / coins, left = std::make_shared<int>(reward)](int index) {
        const int share = index == coins - 1 ? *left : std::min(piece, *left);
        *left -= share;
        if (share > 0) Pay(share);
    }));
}

void QuestMoneyEffectController::OnFirstFrame() {
    if (const int owed = SaveFile::Instance().GetProgress(kMoneyInFlight); owed > 0) Pay(owed);
}

}  // namespace progression
