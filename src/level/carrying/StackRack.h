#pragma once

#include "core/Game.h"

namespace level {

class BackpackController;

/// The shelf on a carrier's back. It is there only while a stack is seen standing on it.
class StackRack final : public Component {
public:
    struct Setup {
        Handle<BackpackController> stack;
        Handle<GameObject> rack;
    };

    explicit StackRack(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnLateFrame() override;

    Setup _setup;
};

}  // namespace level
