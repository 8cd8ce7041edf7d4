#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

struct TextBlock;

/// How lettering looks. Lengths other than `size` are shares of the size, so a style can be used at any.
struct TextStyle {
    float size = 28;  ///< In canvas units.
    Color color = kWhite;
    Color outlineColor = kBlack;
    float outline = 0;  ///< Up to 0.18.
    float shadow = 0;   ///< How far a copy in the outline's colour drops below the letters.
    Vec2 align = anchor::kCenter;
    bool wraps = false;
    /// Wrapped into lines as nearly of a length as the same number of lines can be, rather than each filled in turn,
    /// so that no word is left alone on the last line that a line above could have shared.
    bool balances = false;

    TextStyle Sized(float units) const;
    TextStyle Colored(Color tint) const;
    TextStyle Aligned(Vec2 point) const;
    TextStyle Wrapped() const;
    TextStyle Balanced() const;
};

/// A label of UTF-8 text in any of the game's languages. Text too long for its rectangle shrinks until it fits.
/// Letters are only laid out when drawn, so setting a label costs no more than copying the string.
class Text final : public Graphic {
public:
    struct Setup {
        std::string text;
        TextStyle style;
        /// Keeps the rectangle exactly as wide as the text, so that it can stand in a row beside an icon.
        bool setsWidth = false;
    };

    explicit Text(Setup setup);
    ~Text() override;

    const std::string& String() const { return _setup.text; }
    const TextStyle& Style() const { return _setup.style; }
    void SetText(std::string text);
    void SetFontSize(float size);

    /// Characters, not bytes.
    int CharacterCount() const;
    /// Shows only the first so many characters, where they would stand in the whole text. Negative shows all.
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }
    int VisibleCharacters() const { return _visibleCharacters; }

    /// The room the text takes at its full size, wrapped to the present width if it wraps.
    Vec2 PreferredSize() const;

private:
    void OnCreated() override;
    void Draw(UiBatch& batch, const UiBrush& brush, const Rect& area) const override;

    void Reflow();
    void DrawLetters(UiBatch& batch, const UiBrush& brush, Vec2 origin, float weight) const;

    Setup _setup;
    int _visibleCharacters = -1;
    mutable std::unique_ptr<TextBlock> _block;  ///< As last drawn.
};

}  // namespace engine
