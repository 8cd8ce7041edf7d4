#pragma once

#include "core/common/Ranges.h"

namespace core {

/// What a character says around their quest, in English.
struct DialogueContainerSO {
    static constexpr std::string_view kSection = "dialogues";

    std::vector<std::string> BeforeQuestPhrases;
    std::vector<std::string> QuestPhrases;
    std::vector<std::string> AfterQuestPhrases;
    std::vector<std::string> AnotherQuestRunPhrases;
};

void Read(const ContentNode& node, DialogueContainerSO& dialogue);

}  // namespace core
