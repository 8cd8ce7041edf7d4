#pragma once

#include "core/Game.h"

namespace engine {
class Button;
}

namespace progression {

/// Draws the eye to one thing on the HUD, and locks other buttons, for as long as one quest runs. A quest whose step
/// has a place on the ranch is pointed at there instead, so that the player is shown one way to do it, never two.
class QuestUITrigger final : public Component {
public:
    struct Setup {
        Handle<GameObject> objToEnable;
        std::vector<Handle<Button>> blockButtons;
        std::string questName;
        std::string progressToSkipTrigger;  ///< Once this key is raised there is nothing left to teach.
        float targetScale = 1.15f;
        float pulseDuration = 0.35f;
    };

    explicit QuestUITrigger(Setup setup) : _setup(std::move(setup)) {}
    const GameObject& Highlighted() const { return *_setup.objToEnable; }

private:
    void OnCreated() override;

    void OnQuestUpdated();
    Routine Highlight();
    void Show(bool shown);

    Setup _setup;
    RoutineHandle _waitRoutine;
    bool _hasTriggered = false;
};

}  // namespace progression
