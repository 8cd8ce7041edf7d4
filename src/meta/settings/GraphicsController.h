#pragma once

#include "core/Game.h"

namespace meta {

/// By the numbers that the save holds.
enum class GraphicsLevel { Eco, Normal, High };

/// Keeps the renderer at the saved quality; reached as `Shared<GraphicsController>()`. A new game starts cheaply, and
/// is raised once if its first minutes ran smoothly and the player has not chosen for himself.
class GraphicsController {
public:
    static GraphicsLevel Level();

    /// The player's choice.
    void Choose(GraphicsLevel level);
    void AutoSetGraphicsLevel();
    /// Applies the saved level.
    void SetGraphics();

    Event<> OnGraphicsChanged;
};

}  // namespace meta
