#pragma once

#include "core/Game.h"

namespace engine {
class ModelRenderer;
}

namespace progression {

/// Keeps a pointer over a place out of the hero's face: its model hides while he stands under it, where it would only
/// stick into his hat, and shows again as he walks off. One whose tip hangs over the far edge of its place hides while
/// he stands anywhere between the place's middle and the tip, since it stands beyond his hat there.
class ClearOfTheHero final : public Component {
public:
    struct Setup {
        Handle<ModelRenderer> model;
        float radius = 1.2f;       ///< Across the ground from the pointer, about a square's half and his ring's.
        Handle<GameObject> place;  ///< The middle of the place, where the tip hangs aside of it.
    };

    explicit ClearOfTheHero(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnLateFrame() override;
    void OnDisabled() override;

    Setup _setup;
};

}  // namespace progression
