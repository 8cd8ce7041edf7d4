#pragma once

#include "core/Game.h"

namespace engine {
class ParticleEffect;
}

namespace units {
class WorkerLegs;
}

namespace rewarded {

/// How every hand hired at a spot comes and goes: on offer he pops up there and beckons; hired, he steps onto the
/// walkable ground near it and walks off; as the spot hides he shrinks away, and once gone he stands at his spot
/// again as he stood, out of the scene until his next appearance. The hand is the object of his legs.
class SpotHand {
public:
    struct Setup {
        Handle<units::WorkerLegs> legs;
        Handle<GameObject> figure;                    ///< What pops in and out.
        Handle<engine::ParticleEffect> activeEffect;  ///< Optional; plays while he is hired.
    };

    explicit SpotHand(Setup setup) : _setup(std::move(setup)) {}

    /// Where he stands at his spot, once, as the ranch starts; he walks at `speed`.
    void Init(float speed);
    void Show() const;
    /// Hired: onto the walkable ground within `snapRadius`, if there is some, and free to walk.
    void Enable(float snapRadius) const;
    /// Back under `parent`, shrinking away over `duration` seconds.
    void Disable(GameObject& parent, float duration) const;

    units::WorkerLegs& Legs() const { return *_setup.legs; }

private:
    GameObject& Hand() const;

    Setup _setup;
    Vec3 _startPosition = kZero;
    Quat _startRotation = kNoRotation;
};

}  // namespace rewarded
