/*
 * Notes the whole reward as in flight, then splits it over the coins and marks off each share as
 * its coin arrives.
 */
#include "progression/quests/QuestMoneyEffectController.h"

#include "core/currencies/MoneyInFlight.h"

namespace progression {
namespace {

const MoneyInFlight& InFlight() {
    static const MoneyInFlight inFlight("QuestRewardInFlight");
    return inFlight;
}

}  // namespace

RoutineHandle QuestMoneyEffectController::Play(int amount, int reward) {
    if (reward <= 0) return {};
    InFlight().SetOff(reward);

    const int coins = std::max(std::clamp(amount, _minMaxMoneyAmount.Min, _minMaxMoneyAmount.Max), 1);
    return StartRoutine(Launch(coins, [coins, piece = reward / coins, left = std::make_shared<int>(reward)](int index) {
        // The last coin takes what the division leaves: 10 over 4 coins pays 2, 2, 2 and 4; 3 over
        // 4 pays 0, 0, 0 and 3.
        const int share = index == coins - 1 ? *left : std::min(piece, *left);
        *left -= share;
        if (share > 0) InFlight().Arrive(share);
    }));
}

void QuestMoneyEffectController::OnFirstFrame() {
    InFlight().ArriveOwed();
}

}  // namespace progression
