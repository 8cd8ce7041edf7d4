#pragma once

#include "core/Game.h"

namespace animals {
class Feeder;
}

namespace level {
class SimpleProgressCaller;
}

namespace progression {

/// Spares the player the feeding that follows the butcher's hiring when the trough has food in it already.
class FeederQuestController final : public Component {
public:
    struct Setup {
        std::string buyButcherProgress;
        Handle<animals::Feeder> feeder;
        Handle<level::SimpleProgressCaller> feedTheCowsCaller;
    };

    explicit FeederQuestController(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    Setup _setup;
};

}  // namespace progression
