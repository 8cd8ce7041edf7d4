/*
 * Takes in each catchable that comes loose at the trigger, walks it to the next cell point and
 * pays out on arrival.
 */
#include "units/bandits/BanditsPrison.h"

#include "core/sound/Sounds.h"
#include "level/lasso/LassoTarget.h"
#include "level/progress/SimpleProgressCaller.h"

namespace units {

void BanditsPrison::SpawnReward(int amount) {
    _rewardSpawner.ChangeReward(std::max(amount, 0));
    _rewardSpawner.SpawnReward();
}

void BanditsPrison::OnCreated() {
    _setup.unstickTrigger->OnUnstick.Subscribe(this, &BanditsPrison::Jail);
}

void BanditsPrison::Jail(level::ICatchable& catchable) {
    level::Call(_setup.simpleProgressCaller);
    Sounds::Play(SoundType::Jail);
    catchable.Remove();
    // The reward is read before the walk starts, so paying out does not depend on the catchable
    // later.
    catchable.MoveTo(*_setup.idlePoints.at(_currentIdlePoint),
                     [this, reward = catchable.Reward()] { SpawnReward(reward); });
    // With three points the index runs 0, 1, 2, 0.
    _currentIdlePoint = (_currentIdlePoint + 1) % Count(_setup.idlePoints);
}

}  // namespace units
