/*
 * Reads a character's phrases into four lists, one for each stage around a quest; none of the keys
 * has to be present.
 */
#include "core/tuning/DialogueContainerSO.h"

#include "engine/content/Content.h"

namespace core {

void Read(const ContentNode& node, DialogueContainerSO& dialogue) {
    node.Optional("beforeQuest", dialogue.BeforeQuestPhrases);
    node.Optional("duringQuest", dialogue.QuestPhrases);
    node.Optional("afterQuest", dialogue.AfterQuestPhrases);
    node.Optional("duringAnotherQuest", dialogue.AnotherQuestRunPhrases);
}

}  // namespace core
