/*
 * Builds a chest from boxes and cylinders and the graph that animates it, the two joined only by
 * the part names "Body", "Shake" and "Lid". They nest in that order, so a scale on "Body" carries
 * the rattle and the lid along with it. Rename a part in the model and the clips must follow. The
 * box's measures drive nearly all the placing, and the front is towards -z, with the hinge at +z.
 */
#include "art/rewarded/MoneyChest.h"

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"

namespace art {
namespace {

constexpr Color kGoldLight = Rgb(0xFFD95A);
constexpr Color kGoldDark = Rgb(0xEE9F1C);
// The footprint's y is depth on the ground, so it becomes z here; the box follows the footprint
// when that changes.
constexpr Vec3 kBox{kMoneyChestFootprint.x, 0.56f, kMoneyChestFootprint.y};
constexpr float kLidHeight = 0.3f;
/// Squashes the round of a lid as wide as the box to its height.
constexpr float kLidSquash = kLidHeight * 2 / kBox.z;
/// Degrees that the lid swings back to when open.
constexpr float kOpenLid = 115;

void Planks(ModelBuilder& m) {
    m.Box(kWood, kBox, At(0, kBox.y / 2, 0));
    for (const float y : {0.19f, 0.38f}) m.Box(kWoodDark, {kBox.x + 0.01f, 0.025f, kBox.z + 0.01f}, At(0, y, 0), 0);
    m.Mirrored([&] {
        m.Box(kIron, {0.09f, kBox.y + 0.02f, kBox.z + 0.05f}, At(0.34f, kBox.y / 2, 0), 0.02f);
        m.Box(kWoodLight, {0.07f, kBox.y + 0.04f, 0.07f}, At(kBox.x / 2, kBox.y / 2, -kBox.z / 2), 0.02f);
        m.Box(kWoodLight, {0.07f, kBox.y + 0.04f, 0.07f}, At(kBox.x / 2, kBox.y / 2, kBox.z / 2), 0.02f);
    });
}

void Lid(ModelBuilder& m) {
    const float top = kBox.y;
    m.Group(At(0, top, 0), [&] {
        m.Cylinder(kWoodWarm, kBox.z / 2, kBox.x + 0.04f, At().Roll(90).Scale(1, 1, kLidSquash), 14);
        m.Box(kWoodDark, {kBox.x + 0.05f, 0.05f, kBox.z + 0.05f}, At(0, 0.02f, 0), 0.015f);
        m.Mirrored([&] {
            // The same 0.34 as the bands in `Planks`, so that the iron runs on from box to lid.
            m.Cylinder(kIron, kBox.z / 2 + 0.03f, 0.09f, At(0.34f, 0, 0).Roll(90).Scale(1, 1, kLidSquash), 14);
        });
        // The lock on the front, which the camera sees.
        m.Box(kGold, {0.2f, 0.24f, 0.05f}, At(0, -0.02f, -kBox.z / 2 - 0.02f), 0.02f);
        m.Cylinder(kCoal, 0.035f, 0.06f, At(0, -0.04f, -kBox.z / 2 - 0.04f).Pitch(90), 8);
    });
}

void Hoard(ModelBuilder& m) {
    m.Dome(kGoldDark, {kBox.x / 2 - 0.06f, 0.16f, kBox.z / 2 - 0.06f}, At(0, kBox.y - 0.04f, 0), 10);
    const Vec3 coins[] = {{-0.28f, 0.1f, -0.1f}, {0.05f, 0.15f, 0.06f}, {0.3f, 0.09f, -0.05f}, {-0.08f, 0.12f, -0.16f}};
    for (const Vec3& at : coins) {
        // The yaw comes from the coin's own x, so each lies differently without chance: -0.28
        // gives about -25 degrees, 0.3 gives 27.
        m.Cylinder(kGold, 0.1f, 0.035f, At(at + Vec3(0, kBox.y - 0.03f, 0)).Pitch(-28).Yaw(at.x * 90), 10);
        // Narrower but 0.005 thicker than the coin, so it stands out from both faces; it needs the
        // very same placement.
        m.Cylinder(kGoldLight, 0.06f, 0.04f, At(at + Vec3(0, kBox.y - 0.03f, 0)).Pitch(-28).Yaw(at.x * 90), 8);
    }
}

}  // namespace

ModelRef MoneyChest() {
    return KeptModel([] {
        return BuildModel("MoneyChest", [](ModelBuilder& m) {
            m.Part("Body", At(), [&] {
                m.Part("Shake", At(), [&] {
                    Planks(m);
                    Hoard(m);
                    // The hinge is the top back edge of the box. `Lid` sets its own height from
                    // kBox.y, measured like the rest of the chest.
                    m.Joint("Lid", {0, kBox.y, kBox.z / 2}, [&] { Lid(m); });
                });
            });
        });
    });
}

AnimatorGraphRef MoneyChestGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        AnimatorGraph::Layer& chest = graph.AddLayer("Base Layer");
        // Key times are fractions of the clip: 0.6 of 0.45 seconds puts the swell to 1.12 at 0.27
        // seconds.
        chest.Add("reveal", Clip::Once(0.45f).Scale("Body", {{0, Vec3(0.2f)}, {0.6f, Vec3(1.12f)}, {1, kOne}}));
        chest.Add("open", Clip::Once(0.7f)
                              .Rotate("Lid", {{0, kZero}, {0.45f, {kOpenLid + 12, 0, 0}}, {1, {kOpenLid, 0, 0}}})
                              .Scale("Body", {{0, kOne}, {0.2f, {1.1f, 0.9f, 1.1f}}, {0.5f, kOne}}));
        // Starts with the lid at kOpenLid, so it follows on from the end of "open"; entered from a
        // shut chest, the lid would jump.
        chest.Add("hide", Clip::Once(0.5f)
                              .Rotate("Lid", {{0, {kOpenLid, 0, 0}}, {0.3f, kZero}})
                              .Scale("Body", {{0, kOne}, {0.25f, Vec3(1.1f)}, {1, kZero}}));
        // Whatever it does, the coins inside rattle it now and then.
        Clip rattle = Clip::Loop(1.6f).Pulse("Shake", {0.015f, -0.025f, 0.015f}, 0, 2);
        // Still for the first 0.6 of the loop, then a quick tilt to 4 and -3 degrees and back.
        rattle.Rotate("Shake", {{0, kZero}, {0.6f, kZero}, {0.66f, {0, 0, 4}}, {0.72f, {0, 0, -3}}, {0.78f, kZero}});
        graph.AddLayer("Rattle").Add("rattle", std::move(rattle));
        return graph.Build();
    }();
    return built;
}

}  // namespace art
