/*
 * Builds the field's bed and furrows, a rosette of leaves, the plow car and a crate, along with
 * two animator graphs. The graphs find what they move by part name, so a part renamed in a model
 * must be renamed in its graph as well. Models that depend on a size are built on each call, while
 * those without arguments go through KeptModel and the graphs are static.
 */
#include "art/farming/Farming.h"

#include "art/buildings/BuildingKit.h"

namespace art {
namespace {

constexpr Color kFallow = Rgb(0xC08A54);
constexpr Color kTurnedSoil = Rgb(0x7A472B);
constexpr float kBedHeight = 0.06f;
constexpr float kWheelRadius = 0.48f;
constexpr float kDiscSpacing = 0.45f;
constexpr float kHingeOffset = 1;

/// A beam along x with its row of discs.
void DrawGang(ModelBuilder& m, float from, float to) {
    m.Box(kRed, {to - from, 0.14f, 0.18f}, At((from + to) / 2, 0, 0));
    // At least one disc, however short the beam. Over the middle beam's length of 2 this gives 4
    // discs, and the half step below puts them at x = -0.75, -0.25, 0.25 and 0.75.
    const int count = std::max(1, int((to - from) / kDiscSpacing));
    for (int i = 0; i < count; ++i) {
        const float x = Lerp(from, to, (float(i) + 0.5f) / float(count));
        m.Rod(kIron, {x, 0, 0}, {x, -0.2f, -0.16f}, 0.04f, 4);
        m.Cylinder(kSteel, 0.22f, 0.04f, At(x, -0.24f, -0.2f).Roll(80).Yaw(18), 8);
    }
}

void DrawHarrow(ModelBuilder& m, float width) {
    DrawGang(m, -kHingeOffset, kHingeOffset);
    m.Mirrored([&] {
        m.Sphere(kIron, 0.14f, At(kHingeOffset, 0, 0), 6);
        // The part's origin is the hinge, so the wing folds about it. The width must be more than
        // 2: at 5, either wing is 1.5 long and carries 3 discs.
        m.Part("Wing", At(kHingeOffset, 0, 0), [&] { DrawGang(m, 0, width / 2 - kHingeOffset); });
    });
}

}  // namespace

ModelRef FieldBed(Vec2 size) {
    return BuildModel("FieldBed", [&](ModelBuilder& m) {
        m.Box(kFallow, {size.x, kBedHeight, size.y}, At(0, kBedHeight / 2, 0), 0);
        m.Mirrored([&] {
            m.Rod(kWoodWarm, {size.x / 2, 0.09f, -size.y / 2}, {size.x / 2, 0.09f, size.y / 2}, 0.11f);
            for (const float end : kSides) DrawPost(m, 0.4f, At(size.x / 2, 0, end * size.y / 2), kWood, 0.26f);
        });
        for (int clod = 0; clod < 22; ++clod) {
            // Keeps the clods 0.3 inside the edges, so both sides of the field must be longer than
            // 0.6.
            const Vec3 reach{size.x / 2 - 0.3f, 0, size.y / 2 - 0.3f};
            m.Rock(kSoilLight, {0.12f, 0.05f, 0.1f}, At(m.Rng().Inside({-reach, reach}) + kUp * kBedHeight));
        }
    });
}

ModelRef Furrow() {
    return KeptModel([] {
        return BuildModel("Furrow", [](ModelBuilder& m) {
            m.Box(kTurnedSoil, {kCellSize, 0.1f, kCellSize}, At(0, 0.05f, 0), 0);
            for (const float x : {-0.42f, 0.f, 0.42f}) {
                // Rolled by 45 degrees, the square beam turns an edge upwards and makes a ridge.
                m.Box(kSoil, {0.2f, 0.2f, kCellSize - 0.02f}, At(x, 0.07f, 0).Roll(45).Scale(1.1f, 1.1f, 1), 0);
            }
        });
    });
}

ModelRef CropLeaves() {
    return KeptModel([] {
        return BuildModel("CropLeaves", [](ModelBuilder& m) {
            m.Around(5, [&](int leaf) {
                m.Sphere(leaf % 2 ? kCactusLight : kLeaf, {0.19f, 0.05f, 0.3f}, At(0, 0.17f, 0.3f).Pitch(-24), 6);
            });
            m.Sphere(kGrassLight, 0.12f, At(0, 0.14f, 0), 4);
        });
    });
}

ModelRef PlowCar(float width) {
    return BuildModel("PlowCar", [&](ModelBuilder& m) {
        m.Box(kTealDark, {1.2f, 0.14f, 0.9f}, At(0, 0.56f, 0.1f));
        m.Box(kWoodWarm, {0.8f, 0.3f, 0.5f}, At(0, 0.76f, -0.05f));
        m.Box(kTeal, {0.84f, 0.42f, 0.1f}, At(0, 1.05f, -0.34f).Pitch(-10));
        m.Mirrored([&] {
            // Mirrored makes "WheelLeft" and "WheelRight" of this, the names that PlowCarGraph
            // spins.
            m.Part("Wheel", At(0.72f, kWheelRadius, 0), [&] { DrawWheel(m, kWheelRadius); });
            m.Rod(kWoodDark, {0.46f, 0.58f, 0.4f}, {0.4f, 0.8f, 1.9f}, 0.04f, 4);
            m.Rod(kIron, {0.4f, 0.55f, -0.3f}, {0.7f, 0.42f, -0.85f}, 0.045f, 4);
        });
        // At this height the discs' middle is at 0.42 - 0.24 = 0.18, and with a radius of 0.22
        // they cut about 0.04 into the ground.
        m.Part("Harrow", At(0, 0.42f, -0.85f), [&] { DrawHarrow(m, width); });
        m.Marker("Blades", At(0, 0, -1));
        m.Marker("Seat", At(0, 0.92f, -0.02f));
        m.Marker("Horse", At(0, 0, 1.6f));
    });
}

AnimatorGraphRef PlowCarGraph() {
    static const AnimatorGraphRef graph = [] {
        // The wheel's circumference, about 3.02, is also the seconds for one turn at speed 1.
        // "Speed" scales the clip, so at 2 a turn takes 1.51 seconds and the wheels keep pace with
        // the ground. The harrow's swing is in the same clip and quickens with them.
        const float secondsPerTurn = 2 * kPi * kWheelRadius;  // At one unit a second.
        Clip roll = Clip::Loop(secondsPerTurn);
        roll.Spin("WheelLeft", {360, 0, 0}).Spin("WheelRight", {360, 0, 0}).Swing("Harrow", {7, 0, 1}, 0, 6);
        AnimatorGraph wheels;
        wheels.AddLayer("Base Layer").Add("roll", roll).SpeedBy("Speed");
        return wheels.Build();
    }();
    return graph;
}

AnimatorGraphRef FactoryGraph() {
    static const AnimatorGraphRef graph = [] {
        AnimatorGraph works;
        AnimatorGraph::Layer& layer = works.AddLayer("Base Layer");
        layer.Add("rest");
        // Runs while "Progress" is set: "Cog" makes a full turn every 2 seconds, and "Batch" grows
        // wider as it gets lower.
        layer.AddWhile("Progress", "work",
                       Clip::Loop(2).Spin("Cog", {0, 0, 360}).Pulse("Batch", {0.1f, -0.14f, 0.1f}, 0, 4));
        return works.Build();
    }();
    return graph;
}

ModelRef GoodsCrate() {
    return KeptModel([] { return BuildModel("GoodsCrate", [](ModelBuilder& m) { DrawCrate(m); }); });
}

}  // namespace art
