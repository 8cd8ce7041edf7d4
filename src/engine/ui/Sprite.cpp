/*
 * Keeps a picture's size, borders and painter in one shared record, so that copies of a sprite
 * share a single painting, done when the pixels are first asked for.
 */
#include "engine/ui/Sprite.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Bitmap.h"

namespace engine {

struct Sprite::Picture {
    Vec2 size;
    Insets borders;
    std::function<Bitmap()> paint;  ///< Empty once it has run.
    Bitmap pixels;
};

Sprite::Sprite(Vec2 size, std::function<Bitmap()> paint, Insets borders)
    : _picture(std::make_shared<Picture>(Picture{size, borders, std::move(paint)})) {}

Vec2 Sprite::Size() const {
    return _picture ? _picture->size : Vec2(0);
}

Insets Sprite::Borders() const {
    return _picture ? _picture->borders : Insets();
}

const Bitmap& Sprite::Pixels() const {
    if (!_picture) throw std::logic_error("An empty sprite has no pixels");
    // The painter is taken out before it is called, so it runs at most once.
    if (_picture->paint) _picture->pixels = std::exchange(_picture->paint, nullptr)();
    return _picture->pixels;
}

}  // namespace engine
