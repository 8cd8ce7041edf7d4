#pragma once

#include "core/Game.h"

namespace core {

class FillBar;

/// A place that opens something when the player stands still in it for a moment. Its bar drains while the screen is
/// touched or the player is away, and it completes once for each visit.
class TriggerFillBar final : public Component {
public:
    struct Setup {
        Handle<FillBar> fillBar;
        float interactionDuration = 0.75f;
    };

    explicit TriggerFillBar(Setup setup) : _setup(std::move(setup)) {}

    Event<> OnEnter;
    Event<> OnExit;
    Event<> OnInteractionComplete;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Setup _setup;
    float _currentDuration = 0;
    bool _isPlayerIn = false;  ///< Inside, and this visit has not completed yet.
};

}  // namespace core
