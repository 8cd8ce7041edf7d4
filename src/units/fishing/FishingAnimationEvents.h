#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
}

namespace units {

class Fisher;

/// Tells the fisher when his throw's clip lands the line.
class FishingAnimationEvents final : public Component {
public:
    struct Setup {
        Handle<Animator> animator;  ///< Raises "OnThrowComplete".
        Handle<Fisher> fisher;
    };

    explicit FishingAnimationEvents(Setup setup) : _setup(std::move(setup)) {}

    void OnThrowComplete();

private:
    void OnCreated() override;

    Setup _setup;
};

}  // namespace units
