#pragma once

#include "core/Game.h"

namespace core {

/// Makes its object breathe, to draw the eye.
class PulseWindow final : public Component {
public:
    struct Setup {
        float normalScale = 1;
        float pulseScale = 1.1f;
        float pulseDuration = 0.5f;  ///< Out and back.
        Ease ease = Ease::InOutQuad;
    };

    PulseWindow() = default;
    explicit PulseWindow(Setup setup) : _setup(setup) {}

private:
    void OnCreated() override;

    Setup _setup;
};

}  // namespace core
