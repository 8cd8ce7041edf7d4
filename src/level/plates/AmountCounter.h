#pragma once

#include "core/Game.h"

namespace progression {
class TutorialManualActivator;
}

namespace level {

/// Lets a waiting tutorial step begin once an amount that its owner counts, such as the young in the nursery, is
/// reached, and shows the amount so far as the current step's count.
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
