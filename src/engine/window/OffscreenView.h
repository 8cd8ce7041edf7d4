#pragma once

#include <memory>

#include "engine/base/Bitmap.h"
#include "engine/base/Math.h"
#include "engine/render/DrawStats.h"

namespace engine {

/// Photographs the running game without a display or a GPU. It draws only when asked, so between pictures the game
/// runs as fast as it does unseen:
///
///     OffscreenView view({540, 960});
///     engine.Step(...);
///     view.Capture().SavePng("ranch.png");
///
/// Make it after the engine and end it first. It sets the game's screen size, to which the UI settles in the next step.
class OffscreenView {
public:
    /// Throws, with one line that says why, when nothing can draw.
    explicit OffscreenView(glm::ivec2 size = {540, 960});
    ~OffscreenView();

    /// Draws the game as it now stands and waits until that is done.
    DrawStats Draw();
    /// Draws, and returns the picture.
    Bitmap Capture();

private:
    struct Context;

    glm::ivec2 _size;
    std::unique_ptr<Context> _context;
};

}  // namespace engine
