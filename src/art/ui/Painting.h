#pragma once

#include "art/ui/Theme.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"

/// What the files that paint sprites share.
namespace art::sprites {

using namespace engine;
using namespace theme;

inline constexpr Color kShadow = Rgb(0x4A242C).WithAlpha(0.3f);

/// One paint with its highlight and its shade.
struct Tones {
    Color body;
    Color light;
    Color dark;
};

Tones TonesOf(Hue hue);

Sprite Painted(Vec2 size, std::function<void(Painter&)> paint, Insets borders = {});

}  // namespace art::sprites
