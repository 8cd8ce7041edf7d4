#pragma once

#include "core/Game.h"

namespace core {

/// The developer's list of buttons, which are its object's children. They pop in one after another, also while the
/// game is paused.
class DebugCanvas final : public Component {
public:
    struct Setup {
        float showRate = 0.0025f;  ///< Seconds between two buttons.
        float showDuration = 0.0025f;
    };

    explicit DebugCanvas(Setup setup) : _setup(setup) {}

    /// Unfolds the list, or folds it away again.
    void Show();

private:
    void OnCreated() override { Object().SetActive(false); }

    Setup _setup;
    bool _shown = false;
};

}  // namespace core
