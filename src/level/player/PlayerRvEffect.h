#pragma once

#include "core/Game.h"

namespace engine {
class ParticleEffect;
}

namespace level {

/// The aura around the player: for a moment after an upgrade, and for as long as any boost asks for it.
class PlayerRvEffect final : public Component {
public:
    struct Setup {
        Handle<ParticleEffect> effect;
        float upgradeEffectDuration = 2;
    };

    explicit PlayerRvEffect(Setup setup) : _setup(std::move(setup)) {}

    void AddSupporter(Component& supporter);
    void RemoveSupporter(Component& supporter);
    /// Never shortens a play that is running.
    void PlayFor(float seconds);

private:
    void OnCreated() override;
    void OnFrame() override;

    void Refresh();

    Setup _setup;
    OrderedSet<Handle<Component>> _effectSupporters;
    float _activeTime = 0;
};

}  // namespace level
