#pragma once

#include "core/Game.h"

namespace level {

/// Pulses and spins for as long as it is enabled, to catch the eye.
class ScaleAndRotate final : public Component {
public:
    struct Setup {
        bool useRotation = true;
        Vec3 targetRotation{0, 360, 0};  ///< Degrees of one pass.
        float rotationSpeed = 90;        ///< Degrees a second.
        bool useScale = true;
        Vec3 targetScale{1.15f};
        float scaleDuration = 1.2f;  ///< There and back.
    };

    explicit ScaleAndRotate(Setup setup) : _setup(setup) {}

private:
    void OnEnabled() override;
    void OnDisabled() override { Object().KillTweens(); }

    Setup _setup;
};

}  // namespace level
