#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}

namespace core {
struct DialogueContainerSO;
}

namespace progression {

/// A character's speech bubble. Whenever it comes into view, or the quest line moves on, it types out a phrase that
/// fits the state of the character's quest.
class DialogueController final : public Component {
public:
    struct Setup {
        const DialogueContainerSO* dialogueContainer = nullptr;
        Handle<Text> text;
        std::string questName;
        std::string talkedProgress;
        std::string completedQuestProgress;
        float charAppearRateStart = 0.1f;  ///< Seconds between characters: at first...
        float charAppearRate = 0.05f;      ///< ...and in full flow.
        float charAppearRateMod = 1;
    };

    explicit DialogueController(Setup setup) : _setup(std::move(setup)) {}

    /// Everything the character may say, in English.
    const DialogueContainerSO& Dialogue() const { return *_setup.dialogueContainer; }
    const Text* Label() const { return _setup.text.Get(); }

private:
    void OnCreated() override;
    void OnFixedStep() override;

    void Refresh();
    void Show();
    const std::vector<std::string>& Phrases() const;
    Routine TypeOut();

    Setup _setup;
    RoutineHandle _appearRoutine;
    bool _isOnScreen = false;
};

}  // namespace progression
