#pragma once

#include "engine/content/Content.h"
#include "progression/quests/QuestsController.h"
#include "progression/tutorial/TutorialListSO.h"

// How a ranch's tutorial and quests are written down. An `icon` is the name of a good, an animal, a young animal or a
// person, or one of Heart, Upgrade, Market, House, Storage and Trolley. Texts are in English, as in `content/texts/`.
namespace progression {

/// `name`, and any of `text`, `hint`, `icon`, `count`, `manual`, `resumesAt`, `letGoResumes`, `raises` (keys),
/// `reward`, `marks` ([done, all]), `delayAfter`, `camera`, `cameraDelay`, `cameraDuration` and `arrow`.
void Read(const ContentNode& node, TutorialInfo& step);

/// Either `key` or `buy` (a key with a price, which the player is asked to save up), and any of `name` (else the key),
/// `level`, `counter`, `bubble` (a text), `camera`, `cameraDelay`, `arrow`, `waitsFor` (a condition) and
/// `hiddenWhileWaiting`. A delivery may name its `load` (a resource) and the key of the place it comes `from`. A step
/// whose place can run out of what it offers may say where to go `meanwhile`: a `key`, and maybe a `load` and `from`;
/// and a `hint` (a text) for whenever there is nowhere to go.
void Read(const ContentNode& node, QuestData& step);

/// `name` and `text`, with either the keys of one step or a list of `steps`, and any of `icon`, `smallIcon`, `reward`,
/// `requires` and `skipIf` (conditions), `autoComplete`, `autoCompleteIf` (flags) and `remoteFlag`.
void Read(const ContentNode& node, Quest& quest);

/// `quest`, `reverts` and `unless` (keys).
void Read(const ContentNode& node, StartRules& rules);

}  // namespace progression
