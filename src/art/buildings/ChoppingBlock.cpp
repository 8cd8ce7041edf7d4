/*
 * Turns a flared stump in two lathe profiles, dark side and pale cut top, which share the ring of
 * radius 0.44 so that no gap opens between them.
 */
#include "art/buildings/ChoppingBlock.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"

namespace art {

using namespace engine;

ModelRef ChoppingBlock() {
    return KeptModel([] {
        return BuildModel("ChoppingBlock", [](ModelBuilder& m) {
            m.Lathe(kWoodDark, {{0.52f, 0}, {0.44f, 0.14f}, {0.44f, kChoppingBlockHeight - 0.03f}});
            m.Lathe(kWoodLight,
                    {{0.44f, kChoppingBlockHeight - 0.03f}, {0.4f, kChoppingBlockHeight}, {0, kChoppingBlockHeight}});
        });
    });
}

}  // namespace art
