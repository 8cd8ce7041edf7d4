#pragma once

#include "core/Game.h"

namespace engine {
class ModelRenderer;
class ParticleEffect;
}  // namespace engine

namespace meta {

/// The dark blob under someone that stands in for a shadow at the quality that draws none.
class SimpleShadow final : public Component {
public:
    struct Setup {
        Handle<ModelRenderer> meshRenderer;
    };

    explicit SimpleShadow(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void OnGraphicsChanged();

    Setup _setup;
};

/// Starts its effects whenever the animator on its object raises its event.
class AnimationEffectPlayer final : public Component {
public:
    struct Setup {
        std::vector<Handle<ParticleEffect>> particles;
        std::string event = "Play";
    };

    explicit AnimationEffectPlayer(Setup setup) : _setup(std::move(setup)) {}

    void Play();

private:
    void OnCreated() override;

    Setup _setup;
};

}  // namespace meta
