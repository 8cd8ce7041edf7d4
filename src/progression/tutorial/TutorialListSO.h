#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"

namespace progression {

class TutorialStepController;

/// One step of a tutorial: an action that the ranch reports by the step's name. Times are in seconds.
struct TutorialInfo {
    std::string StepName;
    int Counter = 1;                    ///< How many reports complete it.
    bool Manual = false;                ///< It waits for a `TutorialManualActivator`.
    std::vector<std::string> Progress;  ///< Keys raised on completion.
    int MoneyReward = 10;
    int Checkpoints = 0;  ///< Marks on the panel, and how many of them show as done.
    int CheckpointsActive = 0;
    float DelayAfterComplete = 0;
    float DelayBeforeCam = 1.5f;
    float CamDuration = 2;
    bool ShowCam = false;
    bool ShowHeroArrow = true;
    std::string Description;  ///< In English; without one the panel stays away.
    std::string Hint;         ///< In English: how the step is done, for the `HintLine`.
    Sprite Icon;
    /// For a delivery, whose load a restart takes away: the step that fetches it, which is then asked for again.
    std::string ResumesAt;
    /// Its load is the animal on the hero's rope, so that letting her go also asks for `ResumesAt` again. Letting go
    /// of some other animal on the way does not take away goods that he carries.
    bool LetGoResumes = false;
};

/// The tutorial of the loaded ranch and the places where its steps happen: `Shared<TutorialListSO>()`.
struct TutorialListSO {
    static constexpr std::string_view kCompletedStep = "Completed";
    /// The saved counter of a manual step that has not begun.
    static constexpr int kAwaitingActivation = -1;

    std::vector<TutorialInfo> Steps;
    float XpPerQuest = 10;
    OrderedMap<std::string, Handle<TutorialStepController>> Listeners;
    std::string PointedStep;  ///< The step whose pointer should be showing, if any.

    /// Null for an unknown name.
    const TutorialInfo* GetInfo(std::string_view stepName) const;
    /// Null when no living controller marks that step.
    TutorialStepController* GetListener(std::string_view stepName) const;
    /// By the saved counter, which is the current step's.
    static bool IsAwaitingActivation(const TutorialInfo& step);
};

}  // namespace progression
