/*
 * Draws the buffalo and its calf on the `Quadruped` frame, with a shaggy mass over the shoulders.
 * There is one coat for each age, so the models are kept by age alone.
 */
#include "art/Eyes.h"
#include "art/animals/Quadruped.h"

namespace art {
namespace {

constexpr Color kPelt = Rgb(0xA0643A);
constexpr Color kCalfPelt = Rgb(0xC9834A);
constexpr Color kMuzzle = Rgb(0xD3A87F);
constexpr Color kShag = Rgb(0x6B422B);
constexpr Color kShagLight = Rgb(0x7F5032);

// A free function, because the base class needs the hide before any member of `Buffalo` exists.
Hide HideAt(Age age) {
    const Color pelt = age == Age::Young ? kCalfPelt : kPelt;
    return {pelt, pelt, kInk};
}

class Buffalo final : public Quadruped {
public:
    explicit Buffalo(Age age) : Quadruped(Species::Buffalo, age, HideAt(age)) {}

private:
    void DrawTrunk(ModelBuilder& m) const override {
        // Set by hand for each age, not taken from `_physique`, so a change to the trunk's
        // measures must be matched here.
        const Vec3 center{0, IsYoung() ? 0.98f : 1.1f, 0.24f};
        const Vec3 hump = Vec3(0.62f, 0.68f, 0.58f) * (IsYoung() ? 0.85f : 1);
        m.Sphere(_hide.body, _physique.trunk, At(_physique.center), 11);
        m.Sphere(kShag, hump, At(center), 9);
        // The tufts are spread over 0.8 of the hump, which roots them inside it and leaves no gaps
        // beneath.
        DrawTufts(m, {kShag, kShagLight}, center, hump * 0.8f, 22, hump.x * 0.46f, -0.65f);
    }

    void DrawHead(ModelBuilder& m) const override {
        m.Sphere(_hide.body, {0.41f, 0.41f, 0.38f}, At(), 10);
        // The quarter turn swaps height and depth: the muzzle is 0.2 high and reaches z 0.28 +
        // 0.21 = 0.49.
        m.Sphere(kMuzzle, {0.3f, 0.21f, 0.2f}, At(0, -0.18f, 0.28f).Pitch(90), 8);
        DrawEyes(m, At(0.185f, 0.08f, 0.315f).Pitch(-9).Yaw(27).Scale(0.92f));
        DrawTufts(m, {kShag, kShagLight}, {0, 0.04f, 0.03f}, Vec3(0.29f), 5, 0.18f, 0.68f);
        if (!IsYoung()) m.Cone(kShag, 0.02f, 0.2f, 0.34f, At(0, -0.48f, 0.15f), 6);
        m.Mirrored([&] {
            m.Dome(kInk, {0.04f, 0.02f, 0.047f}, At(0.105f, -0.125f, 0.46f).Pitch(75).Yaw(17), 6);
            // The scale belongs to the group, so a calf's horns shrink towards their roots and
            // stay on the head: the tips rise 0.23 instead of 0.42.
            m.Group(At(0.3f, 0.18f, 0.05f).Scale(IsYoung() ? 0.55f : 1), [&] {
                m.TaperedTube(kCream, {kZero, {0.26f, 0.1f, 0.03f}, {0.28f, 0.42f, 0.07f}}, 0.115f, 0.02f, 4, 5);
            });
        });
    }

    void DrawTail(ModelBuilder& m) const override {
        m.Tube(_hide.body, {_physique.tail, {0, 0.95f, -1.04f}, {0, 0.7f, -1.08f}}, 0.035f, 3, 4);
        m.Sphere(kShag, {0.085f, 0.14f, 0.085f}, At(0, 0.62f, -1.08f), 5);
    }
};

}  // namespace

ModelRef BuffaloModel(Age age) {
    return KeptByAge([](Age at) { return Buffalo(at).Build(at == Age::Adult ? "Buffalo" : "Buffalo calf"); }, age);
}

ModelRef BuffaloPortrait(Age age) {
    return KeptByAge([](Age at) { return Buffalo(at).BuildPortrait("Buffalo"); }, age);
}

}  // namespace art
