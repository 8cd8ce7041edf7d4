#pragma once

#include "engine/base/Color.h"

namespace engine {

/// How a model's own colours are altered when it is drawn. The default leaves them as they are.
struct Material {
    Color tint = kWhite;   ///< Multiplies them.
    Color paint = kClear;  ///< Covers them, as far as its alpha says, and is lit like them: gold, plaster.
    Color flash = kClear;  ///< Covers them with a colour that shines by itself: a hit, a highlight.
    float opacity = 1;     ///< At 0 nothing is drawn; below 1 no shadow is cast.
    bool unlit = false;    ///< Neither shaded nor shadowed.
    bool inFront = false;  ///< Drawn over whatever stands before it, for guides that must never be hidden.
    /// Shows the model built up from the ground to `revealHeight` (in the world): below it as it is, above it covered
    /// by `unrevealed`, with a bright seam where they meet. Such a model casts no shadow; all others pay nothing.
    bool reveals = false;
    float revealHeight = 0;
    Color unrevealed = Rgb(0xCFEBFF).WithAlpha(0.8f);
    Color seam = Rgb(0xFFE7A0);

    /// The see-through outline of something not yet built.
    static constexpr Material Ghost() {
        return {.paint = Rgb(0xCFEBFF).WithAlpha(0.75f), .flash = kWhite.WithAlpha(0.3f), .opacity = 0.5f};
    }
    static constexpr Material Invisible() { return {.opacity = 0}; }

    constexpr bool operator==(const Material&) const = default;
};

}  // namespace engine
