#pragma once

#include <functional>
#include <memory>

#include "engine/ui/Rect.h"

namespace engine {

struct Bitmap;

/// A picture for the UI. It is painted the first time it is drawn, so a game without a window paints nothing. Copies
/// are cheap, share the picture and compare equal; a default one is no picture at all.
class Sprite {
public:
    Sprite() = default;
    /// `size` and `borders` are in canvas units; the bitmap may have any resolution. A sprite with borders keeps them
    /// unstretched at any size.
    Sprite(Vec2 size, std::function<Bitmap()> paint, Insets borders = {});

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    Vec2 Size() const;
    Insets Borders() const;
    /// Paints it if need be. Throws for no picture.
    const Bitmap& Pixels() const;

private:
    struct Picture;

    std::shared_ptr<Picture> _picture;
};

}  // namespace engine
