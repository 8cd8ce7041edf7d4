#include "art/guides/Guides.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"

namespace art {
namespace {

/// A yellow arrow in a dark rim, with its tip at the origin and its tail towards +y.
void DrawArrow(ModelBuilder& m) {
    const Outline arrow{{0, 0},          {0.55f, 0.62f},  {0.24f, 0.62f}, {0.24f, 1.15f},
                        {-0.24f, 1.15f}, {-0.24f, 0.62f}, {-0.55f, 0.62f}};
    m.Extrude(kWoodDark, arrow, 0.04f, At(), 0.06f);
    m.Extrude(kSignalYellow, arrow, 0.26f);
}

}  // namespace

ModelRef PointerModel() {
    static const ModelRef model = BuildModel("Pointer", DrawArrow);
    return model;
}

ModelRef CompassArrowModel() {
    static const ModelRef model = BuildModel("Compass arrow", [](ModelBuilder& m) {
        m.Group(At(0, 0, 0.5f).Pitch(-90).Scale(0.8f, 0.8f, 0.7f), [&] { DrawArrow(m); });
    });
    return model;
}

}  // namespace art
