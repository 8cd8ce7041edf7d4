#pragma once

#include "scenes/ranch/Ranch.h"

namespace scenes {

/// The settings window, with its button on the HUD.
void BuildSettings(GameObject& root);

/// "UpgradesMenu": the menu, its button on the HUD, and the plate that opens it, where quests about it point. The
/// workers' rows come from the ranch's tuning.
///     unlock        the entry of the unlock list that opens it
///     hero          rows of {key, kind: Capacity | Speed | Profit | Storage, opensWith, lessonQuest}
///     progressOnOpen, tutorialOnOpen
void AddMenuPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
