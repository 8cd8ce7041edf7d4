/*
 * Extrudes a heart outline into a thin model of one colour, which `KeptModel` builds once and
 * hands out again.
 */
#include "art/animals/Heart.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/Outlines.h"

namespace art {

using namespace engine;

ModelRef HeartModel() {
    return KeptModel([] {
        return BuildModel("Heart",
                          [](ModelBuilder& m) { m.Extrude(kPinkDark, HeartOutline(0.36f), 0.08f, At(), 0.03f); });
    });
}

}  // namespace art
