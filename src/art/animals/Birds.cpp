#include "art/Eyes.h"
#include "art/Palette.h"
#include "art/animals/Animals.h"

namespace art {
namespace {

constexpr Color kPlumage = Rgb(0x8A5634);
constexpr Color kWing = Rgb(0x5C3826);
constexpr Color kTurkeyHead = Rgb(0x9CC4E4);
constexpr Color kDown = Rgb(0xFFDF5E);
constexpr Color kScales = Rgb(0xC8642E);
constexpr Color kDiamond = Rgb(0x4A2A1C);
constexpr Color kRim = Rgb(0x3A2622);
constexpr Color kCrown = Rgb(0x9A4322);
constexpr Color kBelly = Rgb(0xF1DDB0);
constexpr Color kRattle = Rgb(0xE8D3A0);
constexpr Color kTongue = Rgb(0xD8473A);

void DrawLegs(ModelBuilder& m, Vec3 hip, float toeLength) {
    m.Mirrored([&] {
        m.Part("Leg", At(hip), [&] {
            const Vec3 heel{0, 0.025f - hip.y, 0};
            m.Rod(kOrange, kZero, heel, 0.028f, 4);
            for (float spread : {-0.55f, 0.0f, 0.55f}) {
                m.TaperedRod(kOrange, heel, heel + Vec3(spread, 0, 1) * toeLength, 0.03f, 0, 4);
            }
        });
    });
}

void DrawWings(ModelBuilder& m, Color color, Vec3 shoulder, Vec3 radii) {
    m.Mirrored([&] {
        m.Part("Wing", At(shoulder), [&] { m.Sphere(color, radii, At(0.03f, -radii.y * 0.7f, -0.03f).Pitch(17), 7); });
    });
}

void DrawTailFan(ModelBuilder& m) {
    constexpr int kFeathersEachSide = 4;
    for (int i = -kFeathersEachSide; i <= kFeathersEachSide; ++i) {
        m.Group(At(0, 0, i % 2 ? -0.012f : 0).Roll(float(i) * 21), [&] {
            // Each colour is a thicker lens than the last, so that the pattern shows from both sides.
            const auto layer = [&](Color color, Vec2 radii, float middle, float depth) {
                m.Lathe(color, {{0, -depth}, {1, 0}, {0, depth}}, At(0, middle, 0).Pitch(90).Scale(radii.x, 1, radii.y),
                        {.sides = 8});
            };
            layer(kCream, {0.135f, 0.24f}, 0.5f, 0.012f);
            layer(i % 2 ? kOrange : kRedDark, {0.125f, 0.29f}, 0.4f, 0.045f);
            layer(kHayDark, {0.085f, 0.2f}, 0.27f, 0.085f);
        });
    }
}

void DrawTurkeyHead(ModelBuilder& m) {
    m.TaperedRod(kTurkeyHead, {0, 0.56f, 0.19f}, {0, 0.9f, 0.28f}, 0.09f, 0.07f);
    m.Group(At(0, 0.96f, 0.3f), [&] {
        m.Sphere(kTurkeyHead, 0.18f, At(), 9);
        m.TaperedRod(kGold, {0, -0.03f, 0.14f}, {0, -0.06f, 0.32f}, 0.065f, 0);
        m.Sphere(kRed, {0.055f, 0.12f, 0.055f}, At(-0.02f, -0.18f, 0.15f), 6);
        m.Sphere(kRed, {0.04f, 0.07f, 0.08f}, At(0, 0.18f, 0.03f), 5);
        DrawEyes(m, At(0.088f, 0.045f, 0.134f).Pitch(-10).Yaw(32).Scale(0.62f));
    });
}

void DrawTurkey(ModelBuilder& m) {
    m.Joint("Body", {0, 0.3f, 0}, [&] {
        m.Sphere(kPlumage, {0.32f, 0.3f, 0.35f}, At(0, 0.46f, 0), 10);
        m.Patch(kWoodWarm, {0.32f, 0.3f, 0.35f}, At(0, 0.46f, 0), kForward, 42);
        DrawLegs(m, {0.11f, 0.25f, 0.01f}, 0.17f);
        DrawWings(m, kWing, {0.27f, 0.59f, 0}, {0.08f, 0.19f, 0.26f});
        m.Part("Tail", At(0, 0.5f, -0.24f).Pitch(-14), [&] { DrawTailFan(m); });
        m.Joint("Head", {0, 0.56f, 0.19f}, [&] { DrawTurkeyHead(m); });
    });
    m.Marker("Overhead", At(0, 1.45f, 0));
}

void DrawChickHead(ModelBuilder& m) {
    m.Sphere(kDown, 0.17f, At(), 10);
    m.TaperedRod(kOrange, {0, -0.03f, 0.14f}, {0, -0.04f, 0.26f}, 0.055f, 0);
    for (float lean : {-30.0f, 0.0f, 30.0f}) {
        m.Group(At(0, 0.14f, 0).Roll(lean), [&] { m.Sphere(kHayDark, {0.025f, 0.06f, 0.025f}, At(0, 0.06f, 0), 4); });
    }
    DrawEyes(m, At(0.085f, 0.04f, 0.128f).Pitch(-10).Yaw(32).Scale(0.55f));
}

void DrawChick(ModelBuilder& m) {
    m.Joint("Body", {0, 0.18f, 0}, [&] {
        m.Sphere(kDown, {0.2f, 0.18f, 0.22f}, At(0, 0.29f, 0), 9);
        DrawLegs(m, {0.08f, 0.16f, 0}, 0.11f);
        DrawWings(m, kHayDark, {0.16f, 0.36f, 0.01f}, {0.045f, 0.1f, 0.13f});
        m.Part("Tail", At(0, 0.33f, -0.16f), [&] { m.TaperedRod(kHayDark, kZero, {0, 0.1f, -0.15f}, 0.08f, 0); });
        m.Joint("Head", {0, 0.36f, 0.06f}, [&] { m.Group(At(0, 0.52f, 0.1f), [&] { DrawChickHead(m); }); });
    });
    m.Marker("Overhead", At(0, 0.95f, 0));
}

/// A rattlesnake lying in a loose S, its head raised towards +z as every figure looks. `size` 1 is
/// a grown one; the young is made smaller and with a larger head. It has to be found at a glance on grass and on sand
/// alike, so it is a warm rust with bold dark saddles, each rimmed in cream, and a dark rim where it lies on the
/// ground.
void DrawSnake(ModelBuilder& m, float size, float headScale) {
    // Coiled tight enough that one carried on the back reaches no further than a turkey.
    const auto at = [size](float x, float y, float z) { return Vec3(x, y, z * 0.72f) * size; };
    const std::vector<Vec3> spine{at(0.05f, 0.1f, -0.55f), at(-0.28f, 0.11f, -0.35f), at(-0.22f, 0.12f, -0.02f),
                                  at(0.22f, 0.12f, 0.05f), at(0.26f, 0.13f, 0.3f),    at(0, 0.21f, 0.38f)};
    constexpr float kThickness = 0.12f;
    m.Joint("Body", at(0, 0.1f, 0), [&] {
        // The rim: the same coil pressed flat to the ground and a little wider, which shows round its lower edge.
        m.Group(At().Scale(1, 0.3f, 1),
                [&] { m.TaperedTube(kRim, spine, (kThickness + 0.035f) * size, (kThickness + 0.02f) * size, 14, 7); });
        m.TaperedTube(kScales, spine, kThickness * size, (kThickness - 0.015f) * size, 14, 7);
        // A saddle across the back between each two bends, and a smaller one on each bend.
        for (std::size_t i = 1; i + 1 < spine.size(); ++i) {
            const Vec3 mid = (spine[i] + spine[i + 1]) * 0.5f;
            for (const auto& [point, radius] : {std::pair(mid, 0.095f), std::pair(spine[i], 0.075f)}) {
                const Place saddle = At(point + at(0, kThickness * 0.82f, 0)).Yaw(45);
                m.Sphere(kBelly, Vec3(radius + 0.022f, 0.03f, radius + 0.022f) * size, saddle, 4);
                m.Sphere(kDiamond, Vec3(radius, 0.036f, radius) * size, saddle, 4);
            }
        }
        m.TaperedTube(kBelly, {spine[0] - at(0, 0.05f, 0), spine[1] - at(0, 0.05f, 0), spine[2] - at(0, 0.05f, 0)},
                      0.09f * size, 0.095f * size, 6, 5);
        m.Part("Tail", At(spine[0]), [&] {
            m.TaperedTube(kScales, {kZero, at(0.1f, 0.02f, -0.14f), at(0.08f, 0.12f, -0.24f)}, 0.085f * size,
                          0.04f * size, 5, 5);
            for (int i = 0; i < 3; ++i) {
                const float t = float(i) * 0.06f;
                m.Sphere(kRattle, Vec3(0.055f - t * 0.2f, 0.04f, 0.055f - t * 0.2f) * size,
                         At(at(0.08f, 0.16f + t, -0.25f - t * 0.2f)), 5);
            }
        });
        m.Joint("Head", spine.back(), [&] {
            m.TaperedTube(kScales, {spine.back(), at(0.02f, 0.37f, 0.45f), at(0, 0.47f, 0.55f)}, 0.1f * size,
                          0.085f * size, 6, 7);
            m.Group(At(at(0, 0.5f, 0.62f)).Scale(size * headScale), [&] {
                m.Sphere(kScales, {0.14f, 0.085f, 0.17f}, At(), 9);
                m.Sphere(kBelly, {0.11f, 0.05f, 0.13f}, At(0, -0.04f, 0.02f), 7);
                m.Patch(kCrown, {0.14f, 0.085f, 0.17f}, At(), {0, 1, -0.3f}, 22, 0.03f, 6);
                m.Tube(kTongue, {{0, -0.03f, 0.16f}, {0, -0.04f, 0.25f}, {0.03f, -0.05f, 0.29f}}, 0.01f, 3, 3);
                m.Tube(kTongue, {{0, -0.04f, 0.24f}, {-0.03f, -0.05f, 0.29f}}, 0.01f, 2, 3);
                DrawEyes(m, At(0.085f, 0.05f, 0.07f).Pitch(-10).Yaw(40).Scale(0.5f));
            });
        });
    });
    m.Marker("Overhead", At(at(0, 0.95f, 0.2f)));
}

}  // namespace

ModelRef SnakeModel() {
    return KeptModel([] { return BuildModel("Snake", [](ModelBuilder& m) { DrawSnake(m, 1, 1.5f); }); });
}

ModelRef SnakeletModel() {
    return KeptModel([] { return BuildModel("Snakelet", [](ModelBuilder& m) { DrawSnake(m, 0.55f, 2); }); });
}

ModelRef TurkeyModel() {
    return KeptModel([] { return BuildModel("Turkey", DrawTurkey); });
}

ModelRef ChickModel() {
    return KeptModel([] { return BuildModel("Chick", DrawChick); });
}

}  // namespace art
