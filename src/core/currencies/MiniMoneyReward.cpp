#include "core/currencies/MiniMoneyReward.h"

#include "core/currencies/Currencies.h"
#include "level/player/PlayerRefSO.h"

namespace core {

void MiniMoneyReward::Give(int amount) {
    if (amount <= 0) return;

    if (const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object()) {
        Instantiate(_setup.burst, nullptr, player->Position());
    }
    Tween::DelayedCall(*this, _setup.giveMoneyIn, [amount] { Shared<MoneySO>().Add(amount); }).SetUnscaled();
}

}  // namespace core
