#pragma once

#include "core/Game.h"

namespace progression {

/// Makes a pointer hard to miss: it rises and sinks above where it was placed, and turns.
class Bobbing final : public Component {
public:
    struct Setup {
        float rise = 0.5f;
        float duration = 1;  ///< Of one rise.
        Ease ease = Ease::InOutQuad;
        float rotateSpeed = 120;  ///< Degrees a second...
        Vec3 rotationDir = kUp;   ///< ...about this world axis.
    };

    explicit Bobbing(Setup setup) : _setup(setup) {}

private:
    void OnCreated() override;
    void OnEnabled() override { _tween.SetPaused(false); }
    void OnDisabled() override { _tween.SetPaused(true); }
    void OnFrame() override;

    Setup _setup;
    Tween _tween;
};

}  // namespace progression
