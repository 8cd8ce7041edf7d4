/*
 * Flips a flag on every boost event and passes it to the particle effect, at once if enabled,
 * otherwise when the object is next enabled.
 */
#include "level/visuals/BoostEffect.h"

#include "core/events/Channels.h"
#include "engine/render/ParticleEffect.h"

namespace level {

void BoostEffect::OnAttached() {
    Shared<ProductionUpgradeEvent>().Subscribe(this, &BoostEffect::OnProductionUpgrade);
}

void BoostEffect::OnEnabled() {
    Object().Get<ParticleEffect>().SetPlaying(_boosted);
}

void BoostEffect::OnProductionUpgrade(bool isBoost) {
    if (!isBoost) return;
    _boosted = !_boosted;
    if (IsActiveAndEnabled()) OnEnabled();
}

}  // namespace level
