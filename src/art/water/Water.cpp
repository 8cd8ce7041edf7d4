#include "art/water/Water.h"

#include "art/Palette.h"
#include "art/land/Ground.h"

namespace art {

ModelRef PondFishModel() {
    return KeptModel([] {
        return BuildModel("Pond fish", [](ModelBuilder& m) {
            m.Sphere(kOrange, {0.12f, 0.07f, 0.26f}, At(), 8);
            m.Sphere(kMilk, {0.075f, 0.05f, 0.09f}, At(0, 0.03f, -0.03f), 6);
            m.Mirrored([&] {
                m.Sphere(kInk, 0.022f, At(0.055f, 0.045f, 0.16f), 4);
                m.Sphere(kMilk, {0.09f, 0.015f, 0.04f}, At(0.14f, 0.01f, 0.04f).Yaw(35), 4);
            });
            m.Part("Tail", At(0, 0.01f, -0.2f), [&] {
                for (const float side : kSides) {
                    m.Sphere(kOrange, {0.05f, 0.02f, 0.14f}, At(side * 0.055f, 0, -0.1f).Yaw(side * -28), 6);
                }
            });
        });
    });
}

AnimatorGraphRef PondFishGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        const Clip swim = Clip::Loop(0.7f).Swing("Tail", {0, 32, 0});
        graph.AddLayer("Base Layer").Add("swim", swim).SpeedBy("SpeedMod").OffsetBy("IdleOffset");
        return graph.Build();
    }();
    return built;
}

ModelRef PondBedModel(Vec2 size) {
    return BuildModel("Pond bed",
                      [=](ModelBuilder& m) { DrawDirt(m, kSoilLight, EllipseOutline(size / 2.f + 0.4f, 28), {}); });
}

ModelRef PondWaterModel(Vec2 size) {
    return BuildModel("Pond water",
                      [=](ModelBuilder& m) { m.Polygon(LandPalette().water, EllipseOutline(size / 2.f, 28)); });
}

}  // namespace art
