/*
 * Models the train and its station, and builds the animation that moves the cars. Locomotive and
 * FreightWagon share the same running gear and put what rides on it in a part called "Body", so
 * the one graph from TrainGraph fits both by naming "FrontAxle", "RearAxle" and "Body"; renaming a
 * part means changing the graph too. Heights are stacked from the rail upwards: axle, deck,
 * boiler.
 */
#include "art/town/Railway.h"

#include "art/buildings/BuildingKit.h"
#include "art/land/Ground.h"

namespace art {
namespace {

constexpr float kWheelRadius = 0.42f;
// One radius above the rail, so the wheels' rims touch it.
constexpr float kAxle = kRailHeight + kWheelRadius;
constexpr float kDeck = kAxle + kWheelRadius + 0.08f;
constexpr float kBoilerHeight = kDeck + 0.72f;

void DrawRunningGear(ModelBuilder& m) {
    m.Box(kCoal, {kRailGauge, 0.45f, 3.4f}, At(0, kDeck - 0.3f, 0));
    // Reaches back 2.1, half of kTrainCarSpacing, to the midpoint between this car and the one
    // behind.
    m.Rod(kIron, {0, kAxle + 0.15f, -kTrainCarSpacing / 2}, {0, kAxle + 0.15f, 1.9f}, 0.08f);
    const auto axle = [&](std::string_view name, float z) {
        // The part's origin lies on the axle, and the wheels are drawn at height 0 within it, so a
        // spin turns them about their own middle.
        m.Part(name, At(0, kAxle, z), [&] {
            for (const float side : kSides) DrawWheel(m, kWheelRadius, At(side * (kRailGauge / 2 + 0.2f), 0, 0), kRed);
        });
    };
    axle("FrontAxle", 1.1f);
    axle("RearAxle", -1.1f);
}

void DrawBoiler(ModelBuilder& m) {
    m.Cylinder(kTeal, 0.68f, 2.1f, At(0, kBoilerHeight, 0.45f).Pitch(90), 12);
    m.Cylinder(kCoal, 0.7f, 0.5f, At(0, kBoilerHeight, 1.55f).Pitch(90), 12);
    for (const float z : {-0.3f, 0.5f, 1.25f}) m.Ring(kGold, 0.69f, 0.05f, At(0, kBoilerHeight, z).Pitch(90));
    m.Cylinder(kGold, 0.3f, 0.24f, At(0, kBoilerHeight + 0.1f, 1.88f).Pitch(90));
    m.Sphere(kMilk, 0.22f, At(0, kBoilerHeight + 0.1f, 1.96f));

    // Lies 0.6 above the boiler's middle, less than its radius of 0.68, so the feet of the funnel
    // and the dome are sunk in the curve and show no gap.
    m.Group(At(0, kBoilerHeight + 0.6f, 0), [&] {
        m.Lathe(kCoal, {{0.22f, 0}, {0.22f, 0.45f}, {0.55f, 1}, {0.42f, 1.22f}, {0, 1.15f}}, At(0, 0, 1.3f));
        m.Ring(kGold, 0.55f, 0.05f, At(0, 1, 1.3f));
        m.Dome(kGold, {0.3f, 0.55f, 0.3f}, At(0, 0, 0.15f));
        m.Marker("Funnel", At(0, 1.25f, 1.3f));
    });
}

void DrawCab(ModelBuilder& m) {
    m.Group(At(0, kDeck, -1.15f), [&] {
        m.Box(kRed, {1.7f, 1.95f, 1.3f}, At(0, 0.975f, 0), 0.07f);
        // From here each box is wider than the one before, 1.74 to 1.8, so their sides do not
        // share a plane and flicker. The glass is lower and shorter than the cream box, which
        // leaves a frame around it.
        m.Box(kGold, {1.74f, 0.1f, 1.34f}, At(0, 0.7f, 0), 0);
        m.Box(kCream, {1.76f, 0.8f, 0.9f}, At(0, 1.3f, 0));
        m.Box(Rgb(0x7CC7DE), {1.8f, 0.6f, 0.7f}, At(0, 1.3f, 0), 0);
        m.RoundedBox(kCoal, {2, 0.24f, 1.7f}, At(0, 2.03f, 0));
    });
}

void DrawCowcatcher(ModelBuilder& m) {
    for (const float x : {-0.7f, -0.35f, 0.f, 0.35f, 0.7f}) {
        // The feet form a wedge: the middle bar reaches z = 2.65, the outer ones 2.65 - 0.7 * 0.7
        // = 2.16.
        m.Rod(kRed, {x * 0.8f, kDeck, 1.8f}, {x, kRailHeight + 0.1f, 2.65f - std::abs(x) * 0.7f}, 0.09f, 4);
    }
}

}  // namespace

ModelRef Locomotive() {
    return KeptModel([] {
        return BuildModel("Locomotive", [](ModelBuilder& m) {
            DrawRunningGear(m);
            DrawCowcatcher(m);
            m.Part("Body", At(), [&] {
                m.Box(kRedDark, {1.8f, 0.14f, 3.7f}, At(0, kDeck, 0));
                DrawBoiler(m);
                DrawCab(m);
            });
        });
    });
}

ModelRef FreightWagon(Color paint) {
    return BuildModel("FreightWagon", [&](ModelBuilder& m) {
        DrawRunningGear(m);
        m.Part("Body", At(), [&] {
            m.Box(paint, {1.8f, 0.22f, 3.7f}, At(0, kDeck, 0));
            m.Box(kWoodDark, {1.6f, 0.06f, 3.4f}, At(0, kDeck + 0.11f, 0), 0);
            for (const float end : kSides) {
                m.Box(paint, {1.8f, 0.7f, 0.14f}, At(0, kDeck + 0.4f, end * 1.78f));
                m.Box(kGold, {1.86f, 0.1f, 0.2f}, At(0, kDeck + 0.78f, end * 1.78f));
                m.Mirrored([&] { DrawPost(m, 0.45f, At(0.84f, kDeck, end * 0.6f), kCream, 0.12f); });
            }
            // The top of the planks: 0.11 plus half their thickness of 0.06.
            m.Marker("Load", At(0, kDeck + 0.14f, 0));
        });
    });
}

AnimatorGraphRef TrainGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        AnimatorGraph::Layer& car = graph.AddLayer("Base Layer");
        car.Add("standing", Clip::Loop(1.4f).Bob("Body", {0, 0.01f, 0}));
        // A whole turn brings the wheels back to where they began, so the loop closes without a
        // jump; the sign gives the direction.
        const auto rolling = [](float turn) {
            return Clip::Loop(0.5f)
                .Spin("FrontAxle", {turn, 0, 0})
                .Spin("RearAxle", {turn, 0, 0})
                .Bob("Body", {0, 0.03f, 0}, 0, 2)
                .Swing("Body", {0, 0, 1.2f});
        };
        car.AddWhile("Going", "going", rolling(360));
        car.AddWhile("Backing", "backing", rolling(-360));
        return graph.Build();
    }();
    return built;
}

ModelRef StationPlatform(Vec2 size) {
    return BuildModel("StationPlatform", [&](ModelBuilder& m) {
        DrawPlankFloor(m, size, At().Scale(1, 0.25f, 1));  // Zones are marked on it.
        m.Mirrored([&] {
            // Measured from the size, so the lamps keep 0.2 from the edges whatever the platform's
            // length.
            const Vec3 corner{size.x / 2 - 0.2f, 0, size.y / 2 - 0.2f};
            DrawPost(m, 2.3f, At(corner), kWoodDark, 0.18f);
            DrawLantern(m, At(corner + kUp * 2.5f).Scale(1.3f));
        });
        DrawBarrel(m, At(size.x / 2 - 0.9f, 0, size.y / 2 - 0.5f));
        DrawCrate(m, At(1 - size.x / 2, 0, size.y / 2 - 0.5f).Yaw(12));
    });
}

}  // namespace art
