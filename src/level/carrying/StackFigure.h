#pragma once

#include "core/Game.h"

namespace level {

class BackpackController;

/// Keeps others' signs off a carrier and the stack on his back alike, since a bubble seen over his goods reads as his
/// own as much as one over his hat: the figure that `UiSystem::KeepSignsOff` keeps clear grows with the stack.
class StackFigure final : public Component {
public:
    struct Setup {
        Handle<BackpackController> stack;
        float radius = 0;  ///< Round his position, in metres.
        float height = 0;  ///< Of his body with empty hands, in metres.
    };

    explicit StackFigure(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnLateFrame() override;

    float SeenHeight() const;

    Setup _setup;
    float _kept = 0;
};

}  // namespace level
