/*
 * Records a reward as owed before scheduling the call that pays it, and settles on the first frame
 * whatever is still recorded under the same key.
 */
#include "core/currencies/MiniMoneyReward.h"

#include "core/currencies/MoneyInFlight.h"
#include "level/player/PlayerRefSO.h"

namespace core {
namespace {

const MoneyInFlight& InFlight() {
    static const MoneyInFlight inFlight("TutorialRewardInFlight");
    return inFlight;
}

}  // namespace

void MiniMoneyReward::Give(int amount) {
    if (amount <= 0) return;

    // Without a player only the burst is skipped; the money is still paid.
    if (const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object()) {
        Instantiate(_setup.burst, nullptr, player->Position());
    }
    InFlight().SetOff(amount);
    Tween::DelayedCall(*this, _setup.giveMoneyIn, [amount] { InFlight().Arrive(amount); }).SetUnscaled();
}

void MiniMoneyReward::OnFirstFrame() {
    InFlight().ArriveOwed();
}

}  // namespace core
