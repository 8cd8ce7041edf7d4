/*
 * Packs sprites and glyphs into one texture on shelves, rows that fill from left to right. The
 * first request for a picture finds it a place, queues its pixels for each mipmap level and
 * remembers its cell; later requests only look the cell up. When a picture finds no room, the
 * atlas counts as full until it is cleared, and the empty cell is remembered too.
 */
#include "engine/ui/UiAtlas.h"

#include <utility>

#include "engine/scene/Shared.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

/// One texel of the smallest level. Cells are aligned to it and framed by it, so that neighbours never bleed.
constexpr int kGrain = 1 << (UiAtlas::kLevels - 1);

// Rounds up to whole grains and adds one on each side: with a grain of 4, a length of 10 becomes
// 12 and then 20.
int FramedLength(int length) {
    return (length + kGrain - 1) / kGrain * kGrain + 2 * kGrain;
}

/// Premultiplies the bitmap and repeats its edge into the frame.
Bitmap Framed(const Bitmap& bitmap) {
    Bitmap framed(FramedLength(bitmap.width), FramedLength(bitmap.height));
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            const Color8 pixel =
                bitmap.At(std::clamp(x - kGrain, 0, bitmap.width - 1), std::clamp(y - kGrain, 0, bitmap.height - 1));
            // Adding 127 rounds to the nearest value instead of down.
            const auto scaled = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
            framed.At(x, y) = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return framed;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(bitmap.width / 2, bitmap.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto mean = [&](std::uint8_t Color8::*channel) {
                // Starting from 2, half the divisor, rounds the mean: 1, 1, 1 and 0 give 1, not 0.
                int sum = 2;
                for (int i = 0; i < 4; ++i) sum += bitmap.At(2 * x + i % 2, 2 * y + i / 2).*channel;
                return std::uint8_t(sum / 4);
            };
            half.At(x, y) = {mean(&Color8::r), mean(&Color8::g), mean(&Color8::b), mean(&Color8::a)};
        }
    }
    return half;
}

}  // namespace

UiAtlas::UiAtlas() {
    Clear();
}

Rect UiAtlas::Find(const Sprite& sprite) {
    const Bitmap& pixels = sprite.Pixels();
    const auto [entry, isNew] = _sprites.try_emplace(&pixels);
    // The stored copy of the sprite keeps the bitmap alive, so its address cannot come to mean
    // another picture while it is a key.
    if (isNew) entry->second = {sprite, Insert(pixels)};
    return entry->second.cell;
}

UiAtlas::Glyph UiAtlas::Find(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (!isNew) return entry->second;
    const Font::Shape shape = Shared<Font>().Trace(character);
    const Rect cell = Insert(shape.field);
    if (cell != Rect()) entry->second = {cell, shape.box};
    return entry->second;
}

std::vector<UiAtlas::Patch> UiAtlas::TakePatches() {
    return std::exchange(_patches, {});
}

void UiAtlas::Clear() {
    _sprites.clear();
    _glyphs.clear();
    _shelves.clear();
    _patches.clear();
    _isFull = false;
    // Shrunk to the middle point of a white square, so that a quad of any size reads the same
    // spot. It must follow the resets, as it takes a place on a shelf.
    _white = Rect::Around(Insert(Bitmap(kGrain, kGrain, kWhite)).Center(), Vec2(0));
}

Rect UiAtlas::Insert(const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    Shelf* shelf = FindShelf(FramedLength(bitmap.width), FramedLength(bitmap.height));
    if (!shelf) {
        _isFull = true;
        return {};
    }
    const int x = shelf->used;
    shelf->used += FramedLength(bitmap.width);
    _patches.push_back({0, x, shelf->y, Framed(bitmap)});
    for (int level = 1; level < kLevels; ++level) {
        // Each level is halved from the patch queued just before it. Places and framed sizes are
        // multiples of the grain, so the shifts and halvings leave no remainder.
        _patches.push_back({level, x >> level, shelf->y >> level, Halved(_patches.back().pixels)});
    }
    const Vec2 topLeft(x + kGrain, shelf->y + kGrain);
    // Pixel rows count downwards, so the picture's bottom edge has the greater y and goes into
    // `min`.
    return {(topLeft + Vec2(0, bitmap.height)) / float(kSize), (topLeft + Vec2(bitmap.width, 0)) / float(kSize)};
}

UiAtlas::Shelf* UiAtlas::FindShelf(int width, int height) {
    // A piece 60 high may use shelves from 60 to 80 high; a taller one would waste too much room
    // above or below it.
    const int tallest = height + height / 3;
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= height && shelf.height <= tallest && shelf.used + width <= kSize) return &shelf;
    }
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (width > kSize || y + height > kSize) return nullptr;
    return &_shelves.emplace_back(Shelf{y, height, 0});
}

}  // namespace engine
