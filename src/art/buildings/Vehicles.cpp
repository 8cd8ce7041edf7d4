/*
 * Builds a horse-drawn wagon and two rail vehicles, the hand car and its coach. The rail vehicles
 * share a chassis, a bench and a table of paint jobs, and both go through ByPaint, which picks the
 * Livery and names the model by its paint. The wagon takes a free colour instead and is built anew
 * by each call. Wheels and the lever are named parts with their origin on their own axis, so they
 * can turn in place.
 */
#include "art/buildings/Buildings.h"
#include "art/land/Ground.h"

namespace art {
namespace {

constexpr float kRailWheelRadius = 0.3f;
// Puts the wheels' lowest point exactly on top of the rail.
constexpr float kAxle = kRailHeight + kRailWheelRadius;
// The deck's level is 0.04 above the top of the wheels; the benches, the lever and the lantern are
// all measured from it.
constexpr float kDeck = kAxle + kRailWheelRadius + 0.04f;

void DrawCanvasHood(ModelBuilder& m) {
    for (int i = 0; i < 5; ++i) {
        // The sections are 0.48 long but 0.47 apart, so they overlap by 0.01. The radii alternate
        // between 0.93 and 0.88 to give the canvas its ribs.
        m.Cylinder(i % 2 ? Rgb(0xF1DCB4) : kCream, i % 2 ? 0.88f : 0.93f, 0.48f,
                   At(0, 1.72f, float(i) * 0.47f - 1.2f).Pitch(90), 12);
    }
    m.Cylinder(kWoodDark, 0.6f, 2.4f, At(0, 1.8f, -0.26f).Pitch(90), 12);
}

/// The colours of one paint job, on the hand car and on its coach.
struct Livery {
    Color car;
    Color carShade;
    Color stand;  ///< What holds the lever up.
    Color coach;
    Color coachShade;
    Color hubs;
    Color trim;
};

/// By `TrolleyPaint`.
constexpr Livery kLiveries[] = {
    {kTeal, kTealDark, kRed, kRed, kRedDark, kRed, kGold},
    {kGold, Rgb(0xB8862A), kRedDark, kRedDark, Rgb(0x6E1E1A), kRedDark, kCream},
    {kLeaf, kCactus, kCream, kHay, kHayDark, kLeaf, kWoodDark},
    {kBlueDark, kInk, kSteel, kDenim, kBlueDark, kSteel, kSteel},
};

void DrawRailWheel(ModelBuilder& m, const Livery& livery) {
    m.Cylinder(kCoal, kRailWheelRadius, 0.14f, At().Roll(90));
    m.Cylinder(livery.hubs, kRailWheelRadius * 0.7f, 0.17f, At().Roll(90));
    // Two crossed bars, 0.4 long on a hub 0.42 across. They make the turning of a round wheel
    // visible.
    for (const float pitch : {0.f, 90.f}) m.Box(livery.trim, {0.2f, 0.4f, 0.07f}, At().Pitch(pitch), 0);
}

void DrawRailChassis(ModelBuilder& m, Color paint, Color shade, const Livery& livery) {
    m.Box(shade, {kRailGauge - 0.2f, 0.36f, 2.4f}, At(0, kDeck - 0.2f, 0));
    m.Box(paint, {1.6f, 0.12f, 2.6f}, At(0, kDeck, 0));
    DrawPlankFloor(m, {1.4f, 2.3f}, At(0, kDeck + 0.03f, 0));
    m.Mirrored([&] {
        m.Part("FrontWheel", At(kRailGauge / 2 + 0.08f, kAxle, 0.8f), [&] { DrawRailWheel(m, livery); });
        m.Part("RearWheel", At(kRailGauge / 2 + 0.08f, kAxle, -0.8f), [&] { DrawRailWheel(m, livery); });
    });
}

template <class Draw>
ModelRef ByPaint(TrolleyPaint paint, std::string_view name, Draw draw) {
    // Serves as the model's name and as its key in KeptModel. The key needs the paint in it, or
    // paints of the same vehicle could not be told apart.
    const std::string painted = std::string(name) + " " + NameOf(paint);
    return KeptModel([&] { return BuildModel(painted, [&](ModelBuilder& m) { draw(m, kLiveries[int(paint)]); }); },
                     painted);
}

void DrawRailBench(ModelBuilder& m, std::string_view seat, float z) {
    m.Box(kWoodDark, {1.2f, 0.22f, 0.5f}, At(0, kDeck + 0.19f, z));
    m.Box(kCream, {1.24f, 0.08f, 0.54f}, At(0, kDeck + 0.33f, z));
    // The back is on the -z side, so whoever sits here looks towards +z. The marker's name must
    // differ between benches of one model, as with "FrontSeat" and "RearSeat".
    m.Box(kWood, {1.24f, 0.5f, 0.1f}, At(0, kDeck + 0.55f, z - 0.36f).Pitch(-8));
    m.Marker(seat, At(0, kDeck + 0.33f, z));
}

}  // namespace

ModelRef CoveredWagon(Color paint) {
    return BuildModel("CoveredWagon", [&](ModelBuilder& m) {
        m.Box(paint, {1.7f, 0.65f, 3}, At(0, 1, 0));
        m.Box(kGold, {1.78f, 0.1f, 3.08f}, At(0, 1.3f, 0));
        m.Box(kWoodWarm, {1.4f, 0.14f, 0.5f}, At(0, 1.42f, 1.25f));
        DrawCanvasHood(m);
        DrawLantern(m, At(0.95f, 1.6f, 1.05f));
        m.Mirrored([&] {
            // Each pair of wheels is set as high as its own radius, so the larger and the smaller
            // both touch the ground.
            m.Part("RearWheel", At(0.98f, 0.62f, -0.9f), [&] { DrawWheel(m, 0.62f); });
            m.Part("FrontWheel", At(0.98f, 0.52f, 1), [&] { DrawWheel(m, 0.52f); });
            m.Rod(kWoodDark, {0.52f, 0.9f, 1.4f}, {0.5f, 1.05f, 3.5f}, 0.045f, 4);
        });
        m.Marker("Seat", At(0, 1.49f, 1.25f));
        m.Marker("Horse", At(0, 0, 3.2f));
    });
}

ModelRef RailTrolley(TrolleyPaint paint) {
    return ByPaint(paint, "RailTrolley", [](ModelBuilder& m, const Livery& livery) {
        DrawRailChassis(m, livery.car, livery.carShade, livery);
        m.Mirrored([&] {
            m.Extrude(livery.stand, {{-0.35f, 0}, {0.35f, 0}, {0.08f, 0.8f}, {-0.08f, 0.8f}}, 0.08f,
                      At(0.12f, kDeck, 0.35f).Yaw(90));
        });
        // The pivot is 0.05 below the top of the stand, so the beam rocks between the two
        // uprights.
        m.Part("Lever", At(0, kDeck + 0.75f, 0.35f), [&] {
            m.Box(kIron, {0.12f, 0.12f, 1.3f});
            m.Cylinder(livery.trim, 0.1f, 0.4f, At().Roll(90), 6);
            for (const float end : kSides) m.Rod(kWoodDark, {-0.42f, 0, end * 0.62f}, {0.42f, 0, end * 0.62f}, 0.055f);
        });
        DrawLantern(m, At(0.58f, kDeck + 0.28f, 1.08f).Scale(1.3f));
        DrawRailBench(m, "Rider", -0.82f);
    });
}

ModelRef RailCoach(TrolleyPaint paint) {
    return ByPaint(paint, "RailCoach", [](ModelBuilder& m, const Livery& livery) {
        DrawRailChassis(m, livery.coach, livery.coachShade, livery);
        DrawRailBench(m, "FrontSeat", 0.5f);
        DrawRailBench(m, "RearSeat", -0.8f);
        // The coupling starts under the deck and reaches 0.5 past its front edge, which is at z =
        // 1.3.
        m.Rod(kIron, {0, kDeck - 0.15f, 1.2f}, {0, kDeck - 0.15f, 1.8f}, 0.06f);
    });
}

}  // namespace art
