#pragma once

#include "core/Game.h"

namespace level {

/// Plays the particle effect on its object for as long as a production boost lasts, even one that began while it was
/// hidden.
class BoostEffect final : public Component {
private:
    void OnAttached() override;
    void OnEnabled() override;

    void OnProductionUpgrade(bool isBoost);

    bool _boosted = false;
};

}  // namespace level
