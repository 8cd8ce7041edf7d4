#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// The plan of the one texture that holds every sprite and letter in use. Each gets a cell when first asked for. Cells
/// are in texture coordinates, `min` at the picture's bottom left; an empty one means that there was no room.
class UiAtlas {
public:
    static constexpr int kSize = 2048;
    static constexpr int kLevels = 3;

    struct Glyph {
        Rect cell;
        Rect box;  ///< From the pen, in font sizes.
    };
    /// Pixels for one mipmap level of the texture, with premultiplied alpha.
    struct Patch {
        int level;
        int x;
        int y;
        Bitmap pixels;
    };

    UiAtlas();

    Rect White() const { return _white; }
    Rect Find(const Sprite& sprite);
    Glyph Find(char32_t character);

    /// What the texture has yet to receive.
    std::vector<Patch> TakePatches();
    bool IsFull() const { return _isFull; }
    /// Forgets every cell, so that only what is still in use comes back.
    void Clear();

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };
    struct SpriteCell {
        Sprite sprite;  ///< Keeps the key alive.
        Rect cell;
    };

    Rect Insert(const Bitmap& bitmap);
    Shelf* FindShelf(int width, int height);

    std::unordered_map<const Bitmap*, SpriteCell> _sprites;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<Shelf> _shelves;
    std::vector<Patch> _patches;
    Rect _white;
    bool _isFull = false;
};

}  // namespace engine
