#pragma once

#include "core/Game.h"
#include "engine/base/Color.h"

namespace engine {
class Image;
}

namespace level {

/// A board on the ground that fills while the player stands still on it, and then activates, once for each visit.
/// Touching the screen pauses the fill. Its object has the trigger.
class ActivationPlate final : public Component {
public:
    struct Setup {
        Handle<Image> bar;
        Handle<GameObject> barParent;  ///< Pops away on activation and returns when the player leaves.
        float activationTime = 0.75f;
        Color defaultFill = kWhite;
        Color redFill = kWhite;
    };

    explicit ActivationPlate(Setup setup) : _setup(std::move(setup)) {}

    bool IsIn() const { return _isIn; }
    /// While it cannot activate, the bar fills red up to this share instead; 0 for none.
    void SetCustomFill(float percent);
    /// Ends the visit as if the player had walked off.
    void OnExit();

    bool CanActivate = true;

    Event<> OnEntered;
    Event<> OnActivationStarted;  ///< The first still moment of a visit.
    Event<> OnActivated;
    Event<> OnLeaved;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// While he is on it and it can take him, the player walks slower.
    void Hold(bool holds);
    void Fill();
    void Drain();
    void ShowFill();

    Setup _setup;
    float _t = 0;  ///< Seconds while it can activate, otherwise the share that is shown.
    float _customFill = 0;
    bool _isIn = false;
    bool _holds = false;
    bool _activationStarted = false;
    bool _activated = false;
};

}  // namespace level
