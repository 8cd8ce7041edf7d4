/*
 * Lays a sheet's exhibits out as a grid of captioned cards on one page. DrawSheet works out the
 * cell size from the number of columns, has DrawCard render each model above its two lines of
 * text, and pastes the cards row by row. Letters come from the font's distance fields and, like
 * pictures, reach the page through Blend, which ignores pixels off the page, so nothing that is
 * drawn needs clipping first.
 */
#include "gallery/Sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "art/Palette.h"
#include "engine/ui/Font.h"

namespace gallery {
namespace {

constexpr int kWidth = 1600;
constexpr int kGap = 6;
constexpr int kCaptionHeight = 44;
constexpr Color kParchment = Rgb(0xFCEFD0);
constexpr Color kBackdrop = Rgb(0xCDE6DF);

void Blend(Bitmap& page, int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= page.width || y >= page.height) return;
    // The colour is mixed in with its alpha raised to 1 and its own alpha as the share, so an
    // opaque page stays opaque.
    page.At(x, y) = Pack(Lerp(Unpack(page.At(x, y)), color.WithAlpha(1), color.a));
}

void Paste(Bitmap& page, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) Blend(page, left + x, top + y, Unpack(picture.At(x, y)));
    }
}

/// The field's alpha between its pixels; (0, 0) is its top left corner and (1, 1) its bottom right.
float LevelIn(const Bitmap& field, Vec2 share) {
    const Vec2 size(field.width, field.height);
    // Pixel centres lie at halves, hence the 0.5. The upper limit leaves room for the neighbour
    // read at +1: in a field 8 wide, 6.999 gives columns 6 and 7.
    const Vec2 at = glm::clamp(share * size - 0.5f, Vec2(0), size - 1.001f);
    const Vec2 between = glm::fract(at);
    const auto level = [&](int dx, int dy) { return Unpack(field.At(int(at.x) + dx, int(at.y) + dy)).a; };
    return Lerp(Lerp(level(0, 0), level(1, 0), between.x), Lerp(level(0, 1), level(1, 1), between.x), between.y);
}

void WriteLetter(Bitmap& page, const Font::Shape& shape, Vec2 pen, float size, Color color) {
    if (shape.field.pixels.empty()) return;
    // The letter's box has y pointing up from the baseline and is in units of the font size, while
    // the page's y points down.
    const Vec2 topLeft = pen + Vec2(shape.box.min.x, -shape.box.max.y) * size;
    const Vec2 extent = shape.box.Size() * size;
    for (int y = int(topLeft.y); y < int(topLeft.y + extent.y); ++y) {
        for (int x = int(topLeft.x); x < int(topLeft.x + extent.x); ++x) {
            const float level = LevelIn(shape.field, (Vec2(x, y) + 0.5f - topLeft) / extent);
            // Cover runs from 0 to 1 between half a pixel on one side of the outline and half a
            // pixel on the other, which smooths the edge at whatever size is asked for.
            const float cover = InverseLerp(Font::LevelAt(0.5f / size), Font::LevelAt(-0.5f / size), level);
            Blend(page, x, y, color.WithAlpha(cover));
        }
    }
}

// Moves the pen back by half the text's total advance before writing. Each char is taken as a
// whole letter, so the text has to be ASCII.
void WriteCentred(Bitmap& page, Font& font, std::string_view text, Vec2 pen, float size, Color color) {
    for (char letter : text) pen.x -= font.Advance(char32_t(letter)) * size / 2;
    for (char letter : text) {
        WriteLetter(page, font.Trace(char32_t(letter)), pen, size, color);
        pen.x += font.Advance(char32_t(letter)) * size;
    }
}

Bitmap DrawCard(const Exhibit& exhibit, int width, Font& font) {
    const Model& model = *exhibit.model;
    Bitmap card(width, width + kCaptionHeight, kBackdrop);
    Paste(card, RenderIcon(model, width - 2 * kGap, exhibit.view), kGap, kGap);

    const Vec3 size = model.ComputeBounds().Size();
    const std::string facts =
        fmt::format("{} tris, {:.1f} x {:.1f} x {:.1f}", model.TriangleCount(), size.x, size.y, size.z);
    const std::string& label = exhibit.label.empty() ? model.name : exhibit.label;
    WriteCentred(card, font, label, {width / 2, width + 16}, 18, art::kInk);
    WriteCentred(card, font, facts, {width / 2, width + 36}, 13, art::kIron);
    return card;
}

}  // namespace

Bitmap DrawSheet(const Sheet& sheet, Font& font) {
    const int count = int(sheet.exhibits.size());
    // With 5 columns a cell is 1594 / 5 = 318 wide and its card 312, which leaves the gap between
    // cards.
    const int across = (kWidth - kGap) / sheet.columns;
    const int down = across + kCaptionHeight;
    // Rounds up, so 11 exhibits in 5 columns take 3 rows.
    const int rows = (count + sheet.columns - 1) / sheet.columns;
    Bitmap page(kWidth, rows * down + kGap, kParchment);
    for (int i = 0; i < count; ++i) {
        const Bitmap card = DrawCard(sheet.exhibits[i], across - kGap, font);
        Paste(page, card, kGap + i % sheet.columns * across, kGap + i / sheet.columns * down);
    }
    return page;
}

}  // namespace gallery
