#pragma once

#include "progression/quests/QuestTargets.h"

namespace engine {
class Text;
}

namespace progression {

struct QuestData;

/// A speech bubble at the place of one quest step. It pops up for a while when the step begins and when the player
/// walks into its object's trigger, and goes for good once the step is met.
class QuestBubble final : public Component {
public:
    struct Setup {
        std::string questName;  ///< Of the step.
        Handle<GameObject> bubble;
        Handle<Text> description;
        float showDuration = 7;
        bool setOnAwake = true;
        bool setAsTargetForQuestCamera = false;
    };

    explicit QuestBubble(Setup setup) : _setup(std::move(setup)) {}
    const Text* DescriptionLabel() const { return _setup.description.Get(); }

    const std::string& QuestName() const { return _setup.questName; }
    /// Binds the bubble to its step.
    void Set();
    void ForceShowBubble(const std::string& stepName);

private:
    GameObject& Bubble() const { return *_setup.bubble; }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void ShowDescription();
    void OnProgress();
    bool IsReady() const;
    bool ShouldShow() const;
    void TryToShow();
    Routine Show();
    void Hide();

    Setup _setup;
    const QuestData* _questData = nullptr;
    RoutineHandle _showRoutine;
    bool _hasForced = false;
    bool _isAboutToDisable = false;
};

using QuestBubbleRefSetter = BaseRefSetter<QuestBubble>;

}  // namespace progression
