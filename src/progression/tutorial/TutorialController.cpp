/*
 * Drives the tutorial as a loop: a progress report raises the saved counter, the counter event
 * compares it with the step's goal, and CompleteStep pays, moves on and lights the next pointer.
 * `_current` is the step that may complete, while the saved name and counter tell a restart where
 * to go on. MakeCurrent sets all three together. ActivatePointer finds the place by the saved
 * name, so an old pointer must go off before MakeCurrent and the new one on after it.
 */
#include "progression/tutorial/TutorialController.h"

#include "core/analytics/Analytics.h"
#include "core/currencies/MiniMoneyReward.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/tutorial/TutorialListSO.h"
#include "progression/tutorial/TutorialStepController.h"

namespace progression {
namespace {

/// Seconds for the rest of the ranch to settle.
constexpr float kResumeDelay = 0.1f;

TutorialListSO& List() {
    return Shared<TutorialListSO>();
}

/// Counted from 1.
int NumberOf(const TutorialInfo& step) {
    // The step must be an element of `Steps` itself, since a copy would give a meaningless
    // distance. The element at index 2 is number 3.
    return int(&step - List().Steps.data()) + 1;
}

void Report(const std::string& event, const TutorialInfo& step) {
    std::string name = Analytics::Underscored(step.StepName);
    std::erase(name, '$');
    Analytics::Design(event, {{"Step", std::to_string(NumberOf(step))}, {"Name", name}});
}

void ReportStart(const TutorialInfo& step) {
    Report("Tutor_started", step);
    Shared<platform::ZelvoMorsk>().TutorialStepStarted(NumberOf(step));
}

void AddXp() {
    SaveFile::Instance().xpData.XP += List().XpPerQuest;
    Shared<OnXpEarnedEvent>().Invoke();
}

}  // namespace

void TutorialController::OnCreated() {
    Shared<TutorialStepManualActivateEvent>().Subscribe(this, &TutorialController::OnManualActivation);
    Shared<UpdateTutorialCounterEvent>().Subscribe(this, &TutorialController::OnCounterUpdated);
    Shared<TutorialProgressEvent>().Subscribe(this, &TutorialController::OnProgress);
    Shared<PlayerLetGoEvent>().Subscribe(this, &TutorialController::OnLetGo);
}

void TutorialController::OnFirstFrame() {
    StartRoutine(Resume());
}

Routine TutorialController::Resume() {
    co_await Seconds(kResumeDelay);
    const std::string stepName = SaveFile::Instance().tutorialStepName();
    if (stepName.empty()) {
        BeginFirstStep();
        co_return;
    }

    // Null for a name the list does not have, such as the mark of a finished tutorial, and then
    // nothing runs. A step still awaiting its activation is left to OnManualActivation.
    _current = List().GetInfo(stepName);
    if (!_current || TutorialListSO::IsAwaitingActivation(*_current)) co_return;
    if (const TutorialInfo* fetch = List().GetInfo(_current->ResumesAt)) {
        _isRepeat = true;
        MakeCurrent(*fetch);
    }
    ActivatePointer(true);

    // For a step sent back to its fetching, the saved name has changed by now, so OnProgress drops
    // this report.
    if (Contains(_setup.completeOnRestartGame, stepName)) {
        co_await Seconds(kResumeDelay);
        Shared<TutorialProgressEvent>().Invoke(stepName);
    }
}

void TutorialController::BeginFirstStep() {
    if (List().Steps.empty() || !MakeCurrent(List().Steps.front())) return;

    // The publisher's SDK may not be ready this early.
    Analytics::Enqueue([] { Shared<platform::ZelvoMorsk>().TutorialStepStarted(1); });
    Report("Tutor_started", *_current);
    ActivatePointer(true);
}

void TutorialController::OnManualActivation(const std::string& stepName) {
    if (!_current || stepName != _current->StepName || !TutorialListSO::IsAwaitingActivation(*_current)) return;

    // Zero has to be stored first: until then the step counts as awaiting, and its place would
    // light the pointer without the camera shot.
    SaveFile::Instance().tutorialCounter() = 0;
    ReportStart(*_current);
    ActivatePointer(true);
}

void TutorialController::OnProgress(const std::string& stepName) {
    SaveFile& save = SaveFile::Instance();
    if (stepName.empty() || stepName != save.tutorialStepName() || save.tutorialCounter() < 0) return;

    // With a goal of 3, the third report takes the counter from 2 to 3, and the event then lets
    // OnCounterUpdated complete the step.
    ++save.tutorialCounter();
    Shared<UpdateTutorialCounterEvent>().Invoke();
}

void TutorialController::OnCounterUpdated() {
    if (_current && SaveFile::Instance().tutorialCounter() >= _current->Counter) StartRoutine(CompleteStep());
}

void TutorialController::OnLetGo() {
    const TutorialInfo* fetch = _current && _current->LetGoResumes ? List().GetInfo(_current->ResumesAt) : nullptr;
    if (!fetch) return;
    ActivatePointer(false);
    _isRepeat = true;
    MakeCurrent(*fetch);
    ActivatePointer(true);
}

Routine TutorialController::CompleteStep() {
    // No step is current meanwhile, so that what the rewards set off cannot complete this one again.
    const TutorialInfo& finished = *std::exchange(_current, nullptr);
    // A step done again after a restart or a let-go was paid and reported the first time, and so was the next one's
    // start.
    const bool isRepeat = std::exchange(_isRepeat, false);
    ActivatePointer(false);
    Shared<TutorialStepChangedEvent>().Invoke("");

    for (const std::string& key : finished.Progress) level::ReportProgress(key);
    if (!isRepeat) {
        Report("Tutor_finished", finished);
        _setup.moneyReward->Give(finished.MoneyReward);
        Shared<platform::ZelvoMorsk>().TutorialStepCompleted();
    }

    if (&finished == &List().Steps.back()) {
        SaveFile::Instance().tutorialStepName() = TutorialListSO::kCompletedStep;
        Shared<TutorialStepChangedEvent>().Invoke(std::string(TutorialListSO::kCompletedStep));
        AddXp();
        co_return;
    }

    // NumberOf counts from 1, so it is also the index of the next step: after step 3, at index 2,
    // comes Steps[3]. The last step has returned above, which keeps the index in range. A manual
    // step stops here and is reported as started once it is activated.
    if (!MakeCurrent(List().Steps[NumberOf(finished)])) co_return;
    if (!isRepeat) ReportStart(*_current);
    // The next step is already saved and counting during this pause; only its pointer waits.
    co_await Seconds(finished.DelayAfterComplete + _setup.delayBetweenSteps);
    ActivatePointer(true);
    if (!isRepeat) AddXp();
}

bool TutorialController::MakeCurrent(const TutorialInfo& step) {
    _current = &step;
    SaveFile::Instance().tutorialStepName() = step.StepName;
    SaveFile::Instance().tutorialCounter() = step.Manual ? TutorialListSO::kAwaitingActivation : 0;
    return !step.Manual;
}

void TutorialController::ActivatePointer(bool active) {
    const std::string stepName = SaveFile::Instance().tutorialStepName();
    // Set even when no place is found, so that one registering later can light its own pointer in
    // SetListener.
    List().PointedStep = active ? stepName : "";
    if (TutorialStepController* place = List().GetListener(stepName)) place->SetPointerActive(active);
    Shared<TutorialStepChangedEvent>().Invoke(active ? stepName : "");
}

}  // namespace progression
