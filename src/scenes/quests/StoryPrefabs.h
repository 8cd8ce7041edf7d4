#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// `QuestGiver`: a `person` who is talked to in the child "Talk". `dialogue` names their phrases in the ranch's tuning,
/// which follow the `quest` and the key `doneKey`. The entry may give `progressOnTalk`, `after` (the key that makes
/// them appear) and a `tool` to hand over.
///
/// `LostGirl`: the same, but she then follows the player until `doneKey` is raised, and walks to `home`.
///
void AddStoryPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
