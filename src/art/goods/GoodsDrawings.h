#pragma once

#include <span>

#include "art/Palette.h"
#include "art/goods/Goods.h"
#include "engine/model/ModelBuilder.h"

namespace art {

/// How one kind of goods is drawn. They are shown by the hundred, so each keeps to a few hundred triangles.
struct GoodDrawing {
    Good good;
    void (*draw)(ModelBuilder&);
    float iconPitch = 22;
};

std::span<const GoodDrawing> FarmGoods();
std::span<const GoodDrawing> MadeGoods();
std::span<const GoodDrawing> Valuables();

}  // namespace art
