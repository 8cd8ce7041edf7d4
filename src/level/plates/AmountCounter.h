#pragma once

#include "core/Game.h"

namespace progression {
class TutorialManualActivator;
}

namespace level {

/// Lets a waiting tutorial step begin once the player has saved up an amount, and shows the money so far as its count.
class MoneyCounter final : public Component {
public:
    struct Setup {
        Handle<progression::TutorialManualActivator> manualActivator;
        std::string tutorStepName;
        int amount = 160;
    };

    explicit MoneyCounter(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    bool IsCounting() const;
    void OnStepChanged();
    Routine WatchFromNextFrame();
    void Watch();
    void Activate();

    Setup _setup;
    RoutineHandle _routine;
};

/// The same for an amount that its owner counts, such as the young in the nursery.
class AmountCounter final : public Component {
public:
    struct Setup {
        Handle<progression::TutorialManualActivator> manualActivator;
        std::string stepName;
        int amount = 160;
        std::string progress;  ///< Raised when the amount is reached, unless empty.
    };

    explicit AmountCounter(Setup setup) : _setup(std::move(setup)) {}

    void SetAmount(int amount);

private:
    void OnCreated() override;

    bool IsCurrent() const;
    void Activate();
    void SetActualAmount();
    Routine RefreshNextFrame();

    Setup _setup;
    int _currentAmount = 0;
};

}  // namespace level
