#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// "Bandits" sends the waves of the ranch's tuning, in which a bandit's `template` names his figure. They appear around
/// its place and leave around `exit`, a point in its own space.
///     piles, yards      ids of what they may rob
///     firstQuest        the quest whose telling brings the first wave; `talkedKey` is what that talk raises
///     progressOnCatch   may be left out
///
/// "Prison" takes captives at its child "Entrance". It may give `progressOnJail`.
void AddBanditPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
