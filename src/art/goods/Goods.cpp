/*
 * Finds the drawing of a good by searching the three families' tables in turn, then builds its
 * model or reads its icon pitch; a good without a row throws std::logic_error.
 */
#include "art/goods/Goods.h"

#include <stdexcept>

#include "art/goods/GoodsDrawings.h"

namespace art {
namespace {

const GoodDrawing& DrawingOf(Good good) {
    for (const auto family : {FarmGoods(), MadeGoods(), Valuables()}) {
        for (const GoodDrawing& drawing : family) {
            // The first match wins, so a second row for the same good would never be used.
            if (drawing.good == good) return drawing;
        }
    }
    throw std::logic_error("No drawing of " + NameOf(good));
}

}  // namespace

ModelRef GoodModel(Good good) {
    // One lambda serves every good, so the name is passed too, to tell them apart.
    return KeptModel([&] { return BuildModel(NameOf(good), *DrawingOf(good).draw); }, NameOf(good));
}

float IconPitchOf(Good good) {
    return DrawingOf(good).iconPitch;
}

}  // namespace art
