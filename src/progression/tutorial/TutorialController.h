#pragma once

#include "core/Game.h"

namespace core {
class MiniMoneyReward;
}

namespace progression {

struct TutorialInfo;

/// Runs the ranch's tutorial, one step of `Shared<TutorialListSO>()` after another. It counts what gameplay reports for
/// the current step, pays for it and points to the next. The save holds the step's name and its count.
class TutorialController final : public Component {
public:
    struct Setup {
        Handle<MiniMoneyReward> moneyReward;
        float delayBetweenSteps = 0.5f;
        /// Steps whose action a restart undoes or makes impossible: each start counts one report for them.
        std::vector<std::string> completeOnRestartGame;
    };

    explicit TutorialController(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    Routine Resume();
    void BeginFirstStep();
    void OnManualActivation(const std::string& stepName);
    void OnProgress(const std::string& stepName);
    void OnCounterUpdated();
    /// As after a restart, a step that is done with something in hand begins again with its fetching.
    void OnLetGo();
    Routine CompleteStep();
    /// Answers whether the step runs at once.
    bool MakeCurrent(const TutorialInfo& step);
    void ActivatePointer(bool active);

    Setup _setup;
    const TutorialInfo* _current = nullptr;
    bool _isRepeat = false;  ///< The current step has been paid for and reported before.
};

}  // namespace progression
