#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

struct TextStyle;

/// A broken sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// A text set in a box: broken into lines, shrunk until it fits, and aligned.
struct TextBlock {
    struct Letter {
        char32_t character;
        int index;  ///< Among all the text's characters, spaces included.
        Vec2 pen;   ///< On the base line, from the box's bottom left corner.
    };

    TextBlock(std::string_view text, const TextStyle& style, Vec2 box);

    /// The room the text takes unshrunk. `width` matters only to a style that wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width);

    Vec2 box;
    float fontSize;
    std::vector<Letter> letters;
};

}  // namespace engine
