/*
 * Draws the cow and calf on the `Quadruped` frame, in a ground colour with patches of a second
 * one. Age decides much of the detail: udder, horns and bell are for the grown cow only, and the
 * calf's collar has its own colour.
 */
#include "art/Eyes.h"
#include "art/animals/Quadruped.h"

namespace art {
namespace {

constexpr Color kHorn = Rgb(0xF3D9A0);
constexpr Color kNostril = Rgb(0xB85560);

struct Coat {
    Color ground;
    Color spots;
};

constexpr Coat kCoats[kCowCoats] = {
    {kMilk, kCoal}, {Rgb(0xC9763C), kCream}, {kMilk, kWoodDark}, {Rgb(0xE9B073), kMilk}};

// `direction` points from the trunk's centre to the middle of the spot and need not be of unit
// length; `degrees` sets how wide it spreads.
struct Spot {
    Vec3 direction;
    float degrees;
};

// Spread unevenly on purpose of pattern: the first two are half a turn apart, so the left and
// right flanks do not mirror each other.
constexpr Spot kSpots[] = {{{1, 0.3f, 0.35f}, 23}, {{-1, 0.3f, -0.35f}, 23}, {{-1, 0.1f, 0.45f}, 16},
                           {{0.4f, 1, -0.6f}, 27}, {{-0.45f, 1, 0.25f}, 19}, {{0.8f, -0.05f, -0.6f}, 15}};

class Cow final : public Quadruped {
public:
    Cow(Coat coat, Age age) : Quadruped(Species::Cow, age, {coat.ground, coat.ground, kWoodDark}), _spots(coat.spots) {}

private:
    void DrawTrunk(ModelBuilder& m) const override {
        const Place center = At(_physique.center);
        m.Sphere(_hide.body, _physique.trunk, center, 13);
        for (const Spot& spot : kSpots)
            m.Patch(_spots, _physique.trunk, center, spot.direction, spot.degrees, 0.02f, 9);
        if (IsYoung()) return;
        m.Dome(kPink, {0.22f, 0.18f, 0.22f}, At(0, 0.4f, -0.16f).Pitch(180), 7);
        // The upturned udder hangs from 0.4 down to 0.4 - 0.18 = 0.22, where the teats are set.
        // The yaw of 45 puts them at the corners of a square, two in front and two behind.
        m.Group(At(0, 0.22f, -0.16f).Yaw(45), [&] {
            m.Around(4, [&](int) {
                m.Lathe(kPinkDark, {{0.02f, -0.05f}, {0.04f, 0.06f}}, At(0, 0, 0.11f), {.sides = 4});
            });
        });
    }

    void DrawHead(ModelBuilder& m) const override {
        constexpr Vec3 kSkull{0.41f, 0.39f, 0.38f};
        m.Sphere(_hide.body, kSkull, At(), 11);
        // Outside `Mirrored`, so only one side of the face is marked. It must share `kSkull` with
        // the sphere to lie on its surface.
        m.Patch(_spots, kSkull, At(), {-0.65f, 0.45f, 0.6f}, 30, 0.015f, 9);
        m.Sphere(kPink, {0.37f, 0.26f, 0.23f}, At(0, -0.18f, 0.27f).Pitch(90), 10);
        m.Tube(kNostril, {{-0.14f, -0.245f, 0.49f}, {0, -0.285f, 0.495f}, {0.14f, -0.245f, 0.49f}}, 0.015f, 3, 3);
        DrawEyes(m, At(0.185f, 0.135f, 0.308f).Pitch(-14).Yaw(27).Scale(1.08f));
        DrawEars(m, At(0.34f, 0.16f, -0.03f).Roll(-14), [&] {
            m.Sphere(_spots, {0.105f, 0.19f, 0.06f}, At(0.16f, 0, 0).Roll(90), 6);
            m.Dome(kPink, {0.115f, 0.03f, 0.058f}, At(0.17f, 0, 0.04f).Pitch(90), 6);
        });
        m.Mirrored([&] {
            m.Dome(kNostril, {0.04f, 0.02f, 0.05f}, At(0.125f, -0.11f, 0.495f).Pitch(72).Yaw(17), 6);
            // Leaves only this lambda: a calf goes without horns but still gets the forelock
            // below.
            if (IsYoung()) return;
            m.TaperedTube(kHorn, {{0.2f, 0.27f, -0.02f}, {0.34f, 0.41f, 0}, {0.35f, 0.6f, 0.03f}}, 0.085f, 0.02f, 3, 5);
        });
        for (float x : {-0.095f, 0.0f, 0.095f})
            m.Dome(_spots, Vec3(0.095f), At(x, 0.35f - std::abs(x) * 0.3f, 0.08f).Pitch(15), 6);
    }

    void DrawTail(ModelBuilder& m) const override {
        m.Tube(_hide.body, {_physique.tail, {0, 1.02f, -0.9f}, {0, 0.72f, -0.98f}}, 0.035f, 3, 4);
        // Spans 0.49 to 0.77 in height and so hides the tube's end at 0.72.
        m.Sphere(_spots, {0.08f, 0.14f, 0.08f}, At(0, 0.63f, -0.98f), 5);
    }

    void DrawTack(ModelBuilder& m) const override {
        m.Ring(IsYoung() ? kTeal : kRed, 0.42f, 0.055f, At(0, 0.89f, 0.6f).Pitch(70), 10, 3);
        if (IsYoung()) return;
        m.Lathe(kGold, {{0, 0}, {0.125f, 0}, {0.075f, 0.16f}, {0, 0.2f}}, At(0, 0.35f, 0.78f), {.sides = 7});
    }

    Color _spots;
};

}  // namespace

ModelRef CowModel(int coat, Age age) {
    // Wraps any number into the table, negatives included: 6 gives coat 2, and -1 gives 3.
    const unsigned each = unsigned(coat) % std::size(kCoats);
    return KeptByAge([&](Age at) { return Cow(kCoats[each], at).Build(at == Age::Adult ? "Cow" : "Calf"); }, age, each);
}

ModelRef CowPortrait(Age age) {
    // The calf's portrait wears the last coat, the grown cow's the first.
    return KeptByAge([](Age at) { return Cow(kCoats[at == Age::Adult ? 0 : 3], at).BuildPortrait("Cow"); }, age);
}

}  // namespace art
