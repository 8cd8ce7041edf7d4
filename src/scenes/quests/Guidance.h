#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// Adds what leads the player through a ranch whose things already stand. Either file may be missing; their entries are
/// described in `GuideContent.h`.
///
/// `tutorial.yaml` has `steps`, and may give `xpPerStep` and `completeOnRestart` (names of steps).
///
/// `quests.yaml` has `quests`, and may give the variants `horsesSwitchedQuests` and `xpProgressionQuests`, `xpPerStep`,
/// `startRules`, `deliveries` (a map from the key of taking an animal to that of bringing her), `firstRewardKey` and
/// `savingUp`: where the arrows lead a player who is short of money for a purchase while nothing is left to sell, a
/// `key` with a `load` and the key it comes `from` as for a step's `meanwhile`, and the `hint` that the note then
/// gives. The line starts with the ranch if `startsAtOnce` is set, and otherwise when the key `startsAfter` is raised
/// or the player steps off the incoming trolley.
void BuildGuidance(Ranch& ranch);

}  // namespace scenes
