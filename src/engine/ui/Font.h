#pragma once

#include <memory>

#include "engine/base/Bitmap.h"
#include "engine/ui/Rect.h"

namespace engine {

/// The game's typeface, reached as `Shared<Font>()`. A character that it lacks comes from the first fallback font that
/// has it; each font file is opened when first needed. Lengths are in font sizes.
class Font {
public:
    /// A character as a distance field, which stays sharp at any scale and gives outlines for free.
    struct Shape {
        Bitmap field;  ///< Alpha 0.5 on the character's edge, more inside.
        Rect box;      ///< Of the field, from the pen.
    };

    /// Throws when the main font is not installed.
    Font();
    ~Font();

    float Advance(char32_t character);
    Shape Trace(char32_t character);

    /// The field's alpha at that distance outside a character's edge.
    static float LevelAt(float distance);

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
};

}  // namespace engine
