#pragma once

#include "core/Game.h"

namespace progression {

struct TutorialInfo;

/// Marks where a tutorial step happens: a pointer over the place while the step runs, and perhaps a look at it.
class TutorialStepController : public Component {
public:
    struct Setup {
        std::string stepName;
        Handle<GameObject> pointer;
        Handle<GameObject> cam;  ///< Carries a virtual camera, and is inactive.
        bool setAsListenerOnStart = true;
    };

    explicit TutorialStepController(Setup setup) : _setup(std::move(setup)) {}

    /// Reports one unit of the step's action.
    void DoProgress() const;
    /// Makes this the place of its step.
    virtual void SetListener();

    void SetPointerActive(bool active);
    void ShowCam();
    bool ShowDirectionalArrow() const;
    const std::string& StepName() const { return _setup.stepName; }
    Handle<GameObject> Pointer() const { return _setup.pointer; }

private:
    void OnCreated() override;
    void OnDisabled() override;

    const TutorialInfo* StepInfo() const;
    Routine PlayCam(float delay, float duration);
    void EndCam();

    Setup _setup;
    RoutineHandle _camRoutine;
    Hold _moment;  ///< The popup queue, while the step's shot waits or plays.
};

/// Every animal carries one of these for each step that may be about it, but only an animal in the right state of its
/// life becomes the step's place.
class AnimalTutorialStepController : public TutorialStepController {
public:
    struct Setup {
        TutorialStepController::Setup base;
        std::function<bool()> isInState;
    };

    explicit AnimalTutorialStepController(Setup setup)
        : TutorialStepController(std::move(setup.base)), _isInState(std::move(setup.isInState)) {}

    void SetListener() override;

private:
    std::function<bool()> _isInState;
};

/// For a newborn. The first one keeps the step.
class ChildTutorialStepController final : public AnimalTutorialStepController {
public:
    using AnimalTutorialStepController::AnimalTutorialStepController;

    void SetListener() override;
};

/// For a cow that wants milking. The latest takes the step.
class LactationTutorialStepController final : public AnimalTutorialStepController {
public:
    using AnimalTutorialStepController::AnimalTutorialStepController;
};

/// For an old cow. The latest takes the step.
class OldCowTutorialStepController final : public AnimalTutorialStepController {
public:
    using AnimalTutorialStepController::AnimalTutorialStepController;
};

}  // namespace progression
