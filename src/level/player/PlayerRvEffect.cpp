/*
 * Keeps the particles playing while a timer runs or at least one supporter is registered; whatever
 * changes either one calls Refresh.
 */
#include "level/player/PlayerRvEffect.h"

#include "core/events/Channels.h"
#include "engine/render/ParticleEffect.h"

namespace level {

void PlayerRvEffect::AddSupporter(Component& supporter) {
    _effectSupporters.Add(supporter);
    Refresh();
}

void PlayerRvEffect::RemoveSupporter(Component& supporter) {
    _effectSupporters.Remove(&supporter);
    Refresh();
}

void PlayerRvEffect::PlayFor(float seconds) {
    // With 1.5 seconds left, a call for 2 makes it 2, and a call for 1 changes nothing.
    _activeTime = std::max(_activeTime, seconds);
    Refresh();
}

void PlayerRvEffect::OnCreated() {
    Shared<HeroUpgradeEvent>().Subscribe(this, [this] { PlayFor(_setup.upgradeEffectDuration); });
}

void PlayerRvEffect::OnFrame() {
    if (_activeTime <= 0) return;
    _activeTime -= Time::Delta();
    Refresh();
}

void PlayerRvEffect::Refresh() {
    _setup.effect->SetPlaying(_activeTime > 0 || !_effectSupporters.empty());
}

}  // namespace level
