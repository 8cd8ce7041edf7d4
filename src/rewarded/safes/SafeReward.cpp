/*
 * Pays out an opened chest: money goes through the shared giver and is reported to analytics here,
 * while nuggets are added straight to the shared count as a burst is spawned where the chest
 * stands.
 */
#include "rewarded/safes/SafeReward.h"

#include "core/analytics/Analytics.h"
#include "core/currencies/Currencies.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/sound/Sounds.h"

namespace rewarded {

void MoneySafeReward::GiveReward(int reward) {
    Sounds::Play(SoundType::Money);
    _setup.money->Give(reward);
    Analytics::ResourceFlow(ResourceFlowType::Source, "MoneySafeReward", reward, "Reward", "Money",
                            platform::ItemFlowReason::RewardedVideoAd);
}

void NuggetsSafeReward::GiveReward(int reward) {
    Sounds::Play(SoundType::Money);
    Instantiate(_setup.burst, nullptr, Object().Position());
    Shared<GoldNuggetsSO>().Add(reward);
}

}  // namespace rewarded
