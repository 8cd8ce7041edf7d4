#pragma once

#include "core/events/Channels.h"

namespace progression {

/// Lets a house, a plate or an animal say that the moment for a waiting tutorial step has come. The tutorial ignores
/// it unless that step is the current one.
class TutorialManualActivator final : public Component {
public:
    struct Setup {
        std::string stepName;
    };

    explicit TutorialManualActivator(Setup setup) : _setup(std::move(setup)) {}

    void Activate() const { Shared<TutorialStepManualActivateEvent>().Invoke(_setup.stepName); }

private:
    Setup _setup;
};

}  // namespace progression
