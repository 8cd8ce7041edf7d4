/*
 * Remembers an amount and, while its named tutorial step is the current one, copies it to the save
 * and activates the step once the target is reached. If the step is not yet current at creation,
 * the step change event applies the remembered amount later.
 */
#include "level/plates/AmountCounter.h"

#include "core/save/SaveFile.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace level {
namespace {

bool IsCurrentStep(const std::string& name) {
    // An empty name matches no step, even when the save has none.
    return !name.empty() && SaveFile::Instance().tutorialStepName() == name;
}

}  // namespace

void AmountCounter::SetAmount(int amount) {
    _currentAmount = amount;
    if (IsCurrent()) SaveFile::Instance().tutorialCounter() = amount;
    Activate();
}

void AmountCounter::OnCreated() {
    if (IsCurrent()) return Activate();
    Shared<TutorialStepChangedEvent>().Subscribe(this, &AmountCounter::SetActualAmount);
}

bool AmountCounter::IsCurrent() const {
    return IsCurrentStep(_setup.stepName);
}

void AmountCounter::Activate() {
    if (!IsCurrent()) return;
    Shared<UpdateTutorialCounterEvent>().Invoke();
    if (_currentAmount < _setup.amount) return;
    if (!_setup.progress.empty()) ReportProgress(_setup.progress);
    _setup.manualActivator->Activate();
}

void AmountCounter::SetActualAmount() {
    if (!IsCurrent()) return;
    // Its step has come, so later step changes no longer concern this counter.
    Shared<TutorialStepChangedEvent>().UnsubscribeAll(this);
    SetAmount(_currentAmount);
    StartRoutine(RefreshNextFrame());
}

Routine AmountCounter::RefreshNextFrame() {
    co_await NextFrame();
    Shared<UpdateTutorialCounterEvent>().Invoke();
}

}  // namespace level
