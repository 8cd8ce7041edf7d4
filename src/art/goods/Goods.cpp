#include "art/goods/Goods.h"

#include <stdexcept>

#include "art/goods/GoodsDrawings.h"

namespace art {
namespace {

const GoodDrawing& DrawingOf(Good good) {
    for (const auto family : {FarmGoods(), MadeGoods(), Valuables()}) {
        for (const GoodDrawing& drawing : family) {
            if (drawing.good == good) return drawing;
        }
    }
    throw std::logic_error("No drawing of " + NameOf(good));
}

std::vector<ModelRef> BuildAll() {
    std::vector<ModelRef> models;
    for (const Good good : AllValues<Good>()) models.push_back(BuildModel(NameOf(good), *DrawingOf(good).draw));
    return models;
}

}  // namespace

ModelRef GoodModel(Good good) {
    static const std::vector<ModelRef> models = BuildAll();
    return models.at(std::size_t(good));
}

float IconPitchOf(Good good) {
    return DrawingOf(good).iconPitch;
}

}  // namespace art
