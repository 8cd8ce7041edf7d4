#pragma once

#include "core/Game.h"

namespace engine {
class Button;
}

namespace progression {

struct QuestData;

/// Draws the eye to one thing on the HUD, and locks other buttons, while the step at which one quest stands when it
/// begins is under way. A step with a place on the ranch is pointed at there instead, so that the player is shown one
/// way to do it, never two; and once the step is done there is nothing left to show.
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
    const QuestData* _step = nullptr;  ///< The step that it teaches, once the quest has begun.
};

}  // namespace progression
