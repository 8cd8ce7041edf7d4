#pragma once

#include "core/Game.h"

namespace engine {
class ModelRenderer;
}

namespace progression {

/// Keeps a pointer over a place out of the hero's face: its model hides while he stands under it, where it would only
/// stick into his hat, and shows again as he walks off.
class ClearOfTheHero final : public Component {
public:
    struct Setup {
        Handle<ModelRenderer> model;
        float radius = 1.2f;  ///< Across the ground from the pointer, about a square's half and his ring's.
    };

    explicit ClearOfTheHero(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnLateFrame() override;
    void OnDisabled() override;

    Setup _setup;
};

}  // namespace progression
