/*
 * Draws the man-made things of a ranch from simple solids and lists them in a table with the
 * radius each one blocks. The table is handed out by RanchProps, and a prop is found there by its
 * enum value, so the order of the entries is free. The drawing functions share one signature
 * because the table stores them as plain pointers; none of them uses the palette, so these props
 * look the same in every climate.
 */
#include "art/buildings/BuildingKit.h"
#include "art/goods/Goods.h"
#include "art/land/Ground.h"
#include "art/land/PropDrawings.h"

namespace art {
namespace {

void Haystack(ModelBuilder& m, const LandPalette&) {
    // Each tier is 0.8 high but sits only 0.55 above the last, so they sink into one another. The
    // yaw keeps their nine facets from lining up.
    for (int i = 0; i < 3; ++i) {
        const float tier = float(i);
        m.Lathe(i % 2 ? kHayDark : kHay,
                {{0.9f - tier * 0.25f, 0}, {1.2f - tier * 0.28f, 0.02f}, {0.85f - tier * 0.3f, 0.62f}, {0, 0.8f}},
                At(0, tier * 0.55f, 0).Yaw(tier * 57), {.sides = 9, .faceted = true});
    }
    m.Rod(kWoodDark, {0, 1.7f, 0}, {0, 2.3f, 0}, 0.05f);
}

void Wheel(ModelBuilder& m, const LandPalette&) {
    DrawPost(m, 1, At(0, 0, 0.26f), kWood, 0.18f);
    m.Group(At().Pitch(18), [&] { DrawWheel(m, 0.55f, At(0, 0.54f, -0.12f).Yaw(90)); });
}

void Tent(ModelBuilder& m, const LandPalette&) {
    // For i = -1 the remainder is -1, which still counts as true, so the stripes alternate evenly
    // about the middle.
    for (int i = -2; i <= 2; ++i)
        m.Extrude(i % 2 ? kRedDark : kCream, {{-1.1f, 0}, {1.1f, 0}, {0, 1.5f}}, 0.4f, At(0, 0, float(i) * 0.4f));
    m.Extrude(kCoal, {{-0.5f, 0}, {0.5f, 0}, {0, 1.1f}}, 0.05f, At(0, 0, -1));
    m.Rod(kWoodDark, {0, 1.52f, -1.2f}, {0, 1.52f, 1.2f}, 0.06f);
}

void Campfire(ModelBuilder& m, const LandPalette&) {
    m.Around(8, [&](int) { m.Rock(kStone, Vec3(0.18f), At(0, 0.08f, 0.5f)); });
    // Three logs that lean in from the ring and meet over the middle.
    m.Around(3, [&](int) { m.Rod(kWoodDark, {0, 0.05f, 0.38f}, {0, 0.22f, 0}, 0.07f, 4); });
    m.Cone(kOrange, 0.28f, 0, 0.75f, At(0, 0.45f, 0), 5);
    m.Cone(kGold, 0.2f, 0, 0.5f, At(0.05f, 0.32f, -0.15f), 5);
}

void Signpost(ModelBuilder& m, const LandPalette&) {
    const Outline arrow{{-0.45f, -0.14f}, {0.45f, -0.14f}, {0.65f, 0}, {0.45f, 0.14f}, {-0.45f, 0.14f}};
    DrawPost(m, 1.9f, At(), kWoodDark, 0.16f);
    m.Extrude(kCream, arrow, 0.07f, At(0.1f, 1.6f, -0.11f).Roll(6));
    // Rolled almost half a turn, so the same arrow points the other way; the missing 5 degrees
    // leave it hanging askew.
    m.Extrude(kWoodLight, arrow, 0.07f, At(-0.1f, 1.2f, -0.11f).Roll(175));
}

void Lamp(ModelBuilder& m, const LandPalette&) {
    DrawPost(m, 2.4f, At(), kWoodDark, 0.17f);
    // Reaches from x = -0.12 to 0.68, so that the lantern at 0.55 hangs near its end.
    m.Box(kWoodDark, {0.8f, 0.12f, 0.12f}, At(0.28f, 2.25f, 0), 0);
    DrawLantern(m, At(0.55f, 1.86f, 0).Scale(1.5f));
}

void Scarecrow(ModelBuilder& m, const LandPalette&) {
    m.Rod(kWoodDark, kZero, {0, 1.5f, 0}, 0.06f);
    m.Box(kPlum, {1.2f, 0.2f, 0.2f}, At(0, 1.3f, 0));
    m.Box(kPlum, {0.45f, 0.6f, 0.26f}, At(0, 1.1f, 0));
    m.Mirrored([&] { m.Cone(kHay, 0.13f, 0.05f, 0.2f, At(0.68f, 1.3f, 0).Roll(90), 5); });
    // The head is the finished pumpkin model, so a change to that good changes the scarecrow too.
    m.Stamp(*GoodModel(Good::Pumpkin), At(0, 1.42f, 0));
    m.Lathe(kHay, {{0.5f, 0}, {0.2f, 0.1f}, {0, 0.35f}}, At(0, 1.82f, 0.03f).Pitch(12));
}

void Bridge(ModelBuilder& m, const LandPalette&) {
    // The yaw lays the 4.2 of the floor along z, the way the bridge is crossed. The posts at x =
    // 1.3 then stand on its long edges.
    DrawPlankFloor(m, {4.2f, 2.6f}, At().Yaw(90));
    m.Mirrored([&] {
        for (const float z : {-1.9f, 0.f, 1.9f}) DrawPost(m, 0.85f, At(1.3f, 0, z), kWood, 0.18f);
        m.Box(kWoodWarm, {0.1f, 0.14f, 3.9f}, At(1.3f, 0.65f, 0), 0);
    });
}

void Windmill(ModelBuilder& m, const LandPalette&) {
    m.Around(4, [&](int) {
        m.TaperedRod(kWood, {0.9f, 0, 0.9f}, {0.18f, 5, 0.18f}, 0.11f, 0.09f, 4);
        for (const float y : {1.f, 2.3f, 3.6f}) {
            // Follows the legs, which close in from 0.9 to 0.18 over a height of 5, or 0.144 for
            // each unit. At y = 2.3 the rungs reach 0.57 to either side. The 0.18 taken off at the
            // top of each brace is the same slope over its rise of 1.3, rounded.
            const float half = 0.9f - y * 0.144f;
            m.Box(kWoodLight, {half * 2, 0.12f, 0.08f}, At(0, y, half), 0);
            m.Rod(kWoodWarm, {-half, y, half}, {half - 0.18f, y + 1.3f, half - 0.18f}, 0.045f, 3);
        }
    });
    m.Box(kWoodLight, {1, 0.1f, 1}, At(0, 4.8f, 0));
    m.Group(At(0, 5.4f, -0.65f).Pitch(6), [&] {
        m.Rod(kIron, kZero, {0, 0, 1.7f}, 0.06f, 4);
        // The tail vane, turned to run back along the axle, away from the rotor.
        m.Extrude(kRed, {{0, 0}, {0.9f, -0.4f}, {0.9f, 0.4f}}, 0.05f, At(0, 0, 1.2f).Yaw(-90));
        // A part of its own with the hub at its origin, so that it can turn about the axle without
        // the rest. Whatever is to spin has to be drawn inside it.
        m.Part("Rotor", At(), [&] {
            m.Sphere(kIron, 0.25f);
            for (int i = 0; i < 12; ++i) {
                m.Group(At().Roll(float(i) * 30), [&] {
                    // Each blade widens outwards and is twisted by 14 degrees about its own
                    // length.
                    m.Extrude(i % 2 ? kCream : kRed, {{-0.06f, 0.2f}, {0.06f, 0.2f}, {0.25f, 1.35f}, {-0.25f, 1.35f}},
                              0.04f, At().Yaw(14));
                });
            }
        });
    });
    m.Rod(kIron, {0, 4.8f, 0}, {0, 5.35f, 0}, 0.1f, 5);
}

void WaterTower(ModelBuilder& m, const LandPalette&) {
    constexpr LatheStyle kStaves{.sides = 12, .faceted = true};
    m.Around(4, [&](int) {
        m.Rod(kWoodDark, {1, 0, 1}, {0.8f, 2.4f, 0.8f}, 0.12f, 4);
        m.Mirrored([&] { m.Rod(kWood, {-0.97f, 0.3f, 0.97f}, {0.82f, 2.2f, 0.82f}, 0.055f, 3); });
    });
    m.Cylinder(kWoodLight, 1.45f, 0.14f, At(0, 2.4f, 0), 12);
    // An open tube without a bottom or lid: the platform closes it below, and the roof starts at
    // 4.02, just under its rim at 4.05, to close it above.
    m.Lathe(kWoodWarm, {{1.18f, 2.45f}, {1.1f, 4.05f}}, At(), kStaves);
    // Slightly wider than the tank, which narrows upwards, so that the hoops stand out from the
    // staves. The shared style keeps their facets aligned.
    for (const float y : {2.75f, 3.55f}) m.Lathe(kIron, {{1.19f, y}, {1.18f, y + 0.12f}}, At(), kStaves);
    m.Lathe(kTeal, {{0, 4.02f}, {1.45f, 4.02f}, {0, 4.9f}}, At(), kStaves);
}

void BufferStop(ModelBuilder& m, const LandPalette&) {
    constexpr float kBeamHeight = 0.72f;
    // Half the gauge, which puts the posts and buffers in line with the rails.
    constexpr float kSideways = kRailGauge / 2;
    for (const float z : {0.f, -0.75f}) m.Box(kWoodDark, {1.7f, 0.12f, 0.32f}, At(0, 0.06f, z), 0);
    m.Mirrored([&] {
        DrawPost(m, 1, At(kSideways, 0, 0), kWood, 0.22f);
        // Slants down and back to the second sleeper, bracing the post against a push from +z.
        m.Rod(kWoodDark, {kSideways, 0.92f, -0.05f}, {kSideways, 0.12f, -0.8f}, 0.09f, 4);
        // A sprung buffer on the face of the beam, where a car's own would meet it.
        m.Cylinder(kIron, 0.09f, 0.22f, At(kSideways, kBeamHeight, 0.26f).Pitch(90), 8);
        m.Cylinder(kCoal, 0.16f, 0.06f, At(kSideways, kBeamHeight, 0.38f).Pitch(90), 10);
    });
    // Painted in bands, so that the end of the line shows from afar.
    m.Box(kRed, {1.9f, 0.32f, 0.26f}, At(0, kBeamHeight, 0.04f));
    // 0.02 larger than the beam in height and depth, so that the bands show on its faces instead
    // of flickering with them.
    for (const float x : {-0.62f, 0.f, 0.62f}) m.Box(kCream, {0.22f, 0.34f, 0.28f}, At(x, kBeamHeight, 0.04f), 0.02f);
    // And a red disc over the middle of it.
    DrawPost(m, 1.3f, At(0, 0, -0.2f), kWoodDark, 0.12f);
    m.Cylinder(kCream, 0.25f, 0.05f, At(0, 1.32f, -0.13f).Pitch(90), 12);
    // Smaller than the cream disc and a little further forward, which leaves a pale rim around it.
    m.Cylinder(kRed, 0.2f, 0.06f, At(0, 1.32f, -0.12f).Pitch(90), 12);
}

// Lambdas wrap the drawings that don't take a palette. Bridge gives no radius and so keeps the
// default of 0, which lets it be walked over.
constexpr PropDrawing kDrawings[] = {
    {Prop::Barrel, [](ModelBuilder& m, const LandPalette&) { DrawBarrel(m); }, 0.35f},
    {Prop::Crate, [](ModelBuilder& m, const LandPalette&) { DrawCrate(m); }, 0.42f},
    {Prop::HayBale, [](ModelBuilder& m, const LandPalette&) { m.Stamp(*GoodModel(Good::Hay), At().Scale(1.15f)); },
     0.42f},
    {Prop::Haystack, Haystack, 1.1f},
    {Prop::Wheel, Wheel, 0.4f},
    {Prop::Tent, Tent, 1.2f},
    {Prop::Campfire, Campfire, 0.6f},
    {Prop::Signpost, Signpost, 0.15f},
    {Prop::Lamp, Lamp, 0.15f},
    {Prop::Scarecrow, Scarecrow, 0.15f},
    {Prop::Bridge, Bridge},
    {Prop::Windmill, Windmill, 1.2f},
    {Prop::WaterTower, WaterTower, 1.35f},
    {Prop::BufferStop, BufferStop, 0.95f},
};

}  // namespace

// The span points at a table that lives as long as the program, so it may be kept.
std::span<const PropDrawing> RanchProps() {
    return kDrawings;
}

}  // namespace art
