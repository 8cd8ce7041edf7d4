/*
 * Supplies the colours for each hue and wraps painting functions and models as sprites that make
 * their picture on demand.
 */
#include "art/ui/Painting.h"

#include "art/ui/Sprites.h"

namespace art::sprites {

Tones TonesOf(Hue hue) {
    switch (hue) {
        case Hue::Green: return {Rgb(0x6CC24A), Rgb(0xB2EA86), Rgb(0x47993A)};
        case Hue::Blue: return {Rgb(0x58A0DE), Rgb(0xA5D6F7), Rgb(0x3676BA)};
        case Hue::Gold: return {Rgb(0xFFC431), Rgb(0xFFE896), Rgb(0xE08E18)};
        case Hue::Red: return {Rgb(0xE2523F), Rgb(0xF89C86), Rgb(0xB0342C)};
        case Hue::Purple: return {Rgb(0xA268BC), Rgb(0xD5ACE6), Rgb(0x77458F)};
        // Grey shares the final return with any value outside the list.
        case Hue::Grey: break;
    }
    return {Rgb(0xA9A4AC), Rgb(0xD8D4D8), Rgb(0x7E7886)};
}

Sprite Painted(Vec2 size, std::function<void(Painter&)> paint, Insets borders) {
    // Copies the size and the painting function, since the sprite keeps this closure after the
    // call has returned.
    const auto picture = [=] {
        Painter painter(size);
        paint(painter);
        return painter.Picture();
    };
    return Sprite(size, picture, borders);
}

Sprite ModelIcon(std::function<ModelRef()> model, IconView view, int pixels) {
    return Sprite(Vec2(float(pixels)), [=] { return RenderIcon(*model(), pixels, view); });
}

}  // namespace art::sprites
