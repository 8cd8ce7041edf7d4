/*
 * Draws a label from a layout that is kept between frames. Changing the text or the font size
 * drops that layout, and the next draw that can show anything builds it anew for the rectangle's
 * size. The letters then go to the batch as one quad each, up to three times over: shadow, outline
 * and face.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiBatch.h"

namespace engine {

TextStyle TextStyle::Sized(float units) const {
    TextStyle style = *this;
    style.size = units;
    return style;
}

TextStyle TextStyle::Colored(Color tint) const {
    TextStyle style = *this;
    style.color = tint;
    return style;
}

TextStyle TextStyle::Aligned(Vec2 point) const {
    TextStyle style = *this;
    style.align = point;
    return style;
}

TextStyle TextStyle::Wrapped() const {
    TextStyle style = *this;
    style.wraps = true;
    return style;
}

TextStyle TextStyle::Balanced() const {
    // Balancing only evens out lines that wrapping has made, so it needs wrapping on.
    TextStyle style = Wrapped();
    style.balances = true;
    return style;
}

Text::Text(Setup setup) : Graphic(setup.style.color), _setup(std::move(setup)) {}

// Defined here because the header only declares `TextBlock`, which must be complete to be deleted.
Text::~Text() = default;

void Text::SetText(std::string text) {
    if (text == _setup.text) return;
    _setup.text = std::move(text);
    Reflow();
}

void Text::SetFontSize(float size) {
    _setup.style.size = size;
    Reflow();
}

int Text::CharacterCount() const {
    return Count(DecodeUtf8(_setup.text));
}

Vec2 Text::PreferredSize() const {
    return TextBlock::Measure(_setup.text, _setup.style, Frame().Size().x);
}

void Text::OnCreated() {
    Reflow();
}

void Text::Draw(UiBatch& batch, const UiBrush& brush, const Rect& area) const {
    if (_setup.text.empty() || Alpha() <= 0 || !brush.MayShow(area)) return;
    const TextStyle& style = _setup.style;
    if (!_block || _block->box != area.Size()) _block = std::make_unique<TextBlock>(_setup.text, style, area.Size());

    const UiBrush ink = brush.Tinted(style.outlineColor.WithAlpha(style.outlineColor.a * Alpha()));
    // Later quads cover earlier ones, so the order is shadow, outline, face. The drop follows the
    // fitted size: a shadow of 0.1 at size 20 falls 2 units.
    if (style.shadow > 0) DrawLetters(batch, ink, area.min - Vec2(0, style.shadow * _block->fontSize), style.outline);
    if (style.outline > 0) DrawLetters(batch, ink, area.min, style.outline);
    DrawLetters(batch, brush.Tinted(Tint()), area.min, 0);
}

void Text::Reflow() {
    _block.reset();
    if (_setup.setsWidth) Frame().SetSize({PreferredSize().x, Frame().Size().y});
}

void Text::DrawLetters(UiBatch& batch, const UiBrush& brush, Vec2 origin, float weight) const {
    for (const TextBlock::Letter& letter : _block->letters) {
        // Letters come in text order, so the rest can be skipped. Spaces count though they have no
        // letter: of "a b", two characters show only the "a".
        if (_visibleCharacters >= 0 && letter.index >= _visibleCharacters) return;
        const UiAtlas::Glyph glyph = batch.Atlas().Find(letter.character);
        const Vec2 pen = origin + letter.pen;
        const Rect area{pen + glyph.box.min * _block->fontSize, pen + glyph.box.max * _block->fontSize};
        batch.AddQuad(brush, area, glyph.cell, Font::LevelAt(weight));
    }
}

}  // namespace engine
