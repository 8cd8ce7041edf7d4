#pragma once

#include "engine/ui/Sprite.h"
#include "scenes/ranch/Ranch.h"

namespace scenes {

/// The settings window, with its button on the HUD.
void BuildSettings(GameObject& root);

/// The window that asks the player for a rating now and then, and the rules of when it does.
void BuildReviewPrompt(GameObject& root);

/// The one-time invitation to the grind level, once the campaign is through.
void BuildGrindBanner(GameObject& root);

/// "UpgradesMenu": the menu, its button on the HUD, and the plate that opens it, where quests about it point. The
/// workers' rows come from the ranch's tuning.
///     unlock        the entry of the unlock list that opens it
///     hero          rows of {key, kind: Capacity | Speed | Profit | Storage, opensWith, lessonQuest}
///     progressOnOpen, tutorialOnOpen
void AddMenuPrefabs(PrefabCatalogue& prefabs);

/// "Painting": a board that the player paints in painting mode, with the plate that starts it and, once for the ranch,
/// the brush and the screen of that mode.
///     key       what painting for a while reports, once, and where quests about it point; Exit shows from then on
///               without waiting
///     show      a progress key before which the plate is not there; none means always
///     name      for analytics
void AddPaintingPrefabs(PrefabCatalogue& prefabs);
/// "DioramaHouse": the house where the player builds dioramas with sheriff badges, the plate at its door that opens
/// their screen, and the dioramas of content/dioramas.yaml in a hall of their own, far off the ranch.
///     key       the progress key whose report opens the house, once enough ranches were started
void AddDioramaPrefabs(PrefabCatalogue& prefabs);
/// The brush of painting mode, drawn once: on the plate and for quests about painting.
Sprite BrushIcon();

}  // namespace scenes
