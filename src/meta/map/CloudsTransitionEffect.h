#pragma once

#include "core/references/BaseRefSO.h"

namespace meta {

/// A bank of clouds that sweeps across the screen. Halfway it hides everything, and the view behind it can change.
class CloudsTransitionEffect final : public Component {
public:
    struct Setup {
        Handle<GameObject> clouds;
        Handle<GameObject> cloudsStart;  ///< Siblings of the clouds, off either side of the screen.
        Handle<GameObject> cloudsEnd;
        Ease cloudsEase = Ease::InOutQuad;
        float cloudsDuration = 0.5f;
    };

    explicit CloudsTransitionEffect(Setup setup) : _setup(std::move(setup)) {}

    /// A sweep that is under way is dropped, with what it had yet to announce.
    void PlayEffect();

    Event<> OnStart;
    Event<> OnMiddle;
    Event<> OnEnd;

private:
    void OnCreated() override { _setup.clouds->SetActive(false); }

    Routine Sweep();

    Setup _setup;
    RoutineHandle _routine;
};

using CloudsTransitionEffectRefSO = BaseRefSO<CloudsTransitionEffect>;

}  // namespace meta
