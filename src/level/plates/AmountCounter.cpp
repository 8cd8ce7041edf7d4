#include "level/plates/TutorialCounters.h"

#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace level {
namespace {

/// The tutorial's count of a step that is not counting.
constexpr int kNoCount = -1;

bool IsCurrentStep(const std::string& name) {
    return !name.empty() && SaveFile::Instance().tutorialStepName() == name;
}

}  // namespace

void MoneyCounter::OnCreated() {
    if (IsCounting()) return Watch();
    Shared<TutorialStepChangedEvent>().Subscribe(this, &MoneyCounter::OnStepChanged);
}

bool MoneyCounter::IsCounting() const {
    return IsCurrentStep(_setup.tutorStepName) && SaveFile::Instance().tutorialCounter() != kNoCount;
}

void MoneyCounter::OnStepChanged() {
    if (!IsCurrentStep(_setup.tutorStepName)) return;
    _routine.Stop();
    _routine = StartRoutine(WatchFromNextFrame());
}

Routine MoneyCounter::WatchFromNextFrame() {
    co_await NextFrame();
    Shared<TutorialStepChangedEvent>().UnsubscribeAll(this);
    Watch();
}

void MoneyCounter::Watch() {
    Shared<MoneySO>().OnValueChanged.Subscribe(this, &MoneyCounter::Activate);
    Activate();
}

void MoneyCounter::Activate() {
    if (!IsCounting()) return;
    MoneySO& money = Shared<MoneySO>();
    SaveFile::Instance().tutorialCounter() = money.Value();
    Shared<UpdateTutorialCounterEvent>().Invoke();
    if (money.Value() < _setup.amount) return;
    money.OnValueChanged.UnsubscribeAll(this);
    _setup.manualActivator->Activate();
}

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
    Shared<TutorialStepChangedEvent>().UnsubscribeAll(this);
    SetAmount(_currentAmount);
    StartRoutine(RefreshNextFrame());
}

Routine AmountCounter::RefreshNextFrame() {
    co_await NextFrame();
    Shared<UpdateTutorialCounterEvent>().Invoke();
}

}  // namespace level
