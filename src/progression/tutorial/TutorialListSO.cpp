/*
 * Looks up steps and their places by name, and tells from the save whether a manual step still
 * waits.
 */
#include "progression/tutorial/TutorialListSO.h"

#include "core/save/SaveFile.h"

namespace progression {

const TutorialInfo* TutorialListSO::GetInfo(std::string_view stepName) const {
    // Where two steps share a name, the earlier one is found.
    for (const TutorialInfo& step : Steps) {
        if (step.StepName == stepName) return &step;
    }
    return nullptr;
}

TutorialStepController* TutorialListSO::GetListener(std::string_view stepName) const {
    const Handle<TutorialStepController>* listener = Listeners.Find(stepName);
    return listener ? listener->Get() : nullptr;
}

bool TutorialListSO::IsAwaitingActivation(const TutorialInfo& step) {
    return step.Manual && SaveFile::Instance().tutorialCounter() < 0;
}

}  // namespace progression
