/*
 * Draws the donkey and its foal on the `Quadruped` frame, with its own neck, brush mane, long ears
 * and back markings. The coat's three colours run through all the steps, and the public functions
 * pick a coat and leave the keeping to `KeptByAge`.
 */
#include "art/Eyes.h"
#include "art/animals/Quadruped.h"

namespace art {
namespace {

constexpr Color kEarInside = Rgb(0xE9D6CF);

// `muzzle` also colours the belly and the rings round the eyes; `mane` also the back markings, ear
// tips and tail tuft.
struct Coat {
    Color body;
    Color muzzle;
    Color mane;
};

constexpr Coat kCoats[kDonkeyCoats] = {
    {Rgb(0x9C9196), Rgb(0xEDE3DA), kCoal}, {Rgb(0x8C6A55), kCream, kWoodDark}, {Rgb(0x6F6672), Rgb(0xDAD0CC), kInk}};

class Donkey final : public Quadruped {
public:
    Donkey(const Coat& coat, Age age) : Quadruped(Species::Donkey, age, {coat.body, coat.body, kInk}), _coat(coat) {}

private:
    void DrawTrunk(ModelBuilder& m) const override {
        const Place center = At(_physique.center);
        m.Sphere(_hide.body, _physique.trunk, center, 13);
        m.Patch(_coat.muzzle, _physique.trunk, center, -kUp, 48, 0.02f, 10);
        // The dark stripe along the back and the cross over the shoulders.
        m.Patch(_coat.mane, _physique.trunk * Vec3(1, 1, 1.01f), center, {0, 1, 0.62f}, 9, 0.015f, 6);
        m.Patch(_coat.mane, _physique.trunk, center, {0, 1, 0}, 9, 0.015f, 6);
    }

    void DrawNeck(ModelBuilder& m) const override {
        const Vec3 top{0, 1.5f, 0.66f};
        m.TaperedRod(_hide.body, _physique.neck, top, 0.27f, 0.19f, 10);
        // A short mane that stands up like a brush.
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            // Each step of `t` moves 0.08 up and 0.07 forward, less than the balls' own radii, so
            // the five merge into one crest. Fewer steps would break it into separate lumps.
            m.Sphere(_coat.mane, {0.06f, 0.13f, 0.1f}, At(0, 1.3f + t * 0.33f, 0.3f + t * 0.28f).Pitch(28), 5);
        }
    }

    void DrawHead(ModelBuilder& m) const override {
        // Tips the whole head nose down. Everything inside is placed as if the head were level, so
        // the parts keep together when the angle changes.
        m.Group(At().Pitch(22), [&] {
            constexpr Vec3 kSkull{0.26f, 0.27f, 0.3f};
            m.Sphere(_hide.body, kSkull, At(), 10);
            // Pitched 8 degrees past level, so the snout drops a little further than the skull as
            // it narrows.
            m.Lathe(_hide.body, {{0.22f, 0.06f}, {0.19f, 0.36f}}, At(0, -0.02f, 0).Pitch(98));
            m.Sphere(_coat.muzzle, {0.215f, 0.185f, 0.19f}, At(0, -0.08f, 0.4f).Pitch(90), 9);
            // The pale rings are written out for each side, so a change to one needs the other's x
            // and yaw negated to match. Their yaw of 46 is that of the eyes they surround.
            m.Sphere(_coat.muzzle, {0.085f, 0.07f, 0.03f}, At(0.16f, 0.1f, 0.2f).Yaw(46), 6);
            m.Sphere(_coat.muzzle, {0.085f, 0.07f, 0.03f}, At(-0.16f, 0.1f, 0.2f).Yaw(-46), 6);
            m.Sphere(_coat.mane, {0.1f, 0.07f, 0.13f}, At(0, 0.25f, 0.05f).Pitch(17), 6);
            DrawEyes(m, At(0.175f, 0.1f, 0.17f).Pitch(-16).Yaw(46).Scale(0.9f));
            DrawEars(m, At(0.11f, 0.22f, -0.07f).Roll(-16), [&] {
                m.Sphere(_hide.body, {0.075f, 0.3f, 0.05f}, At(0, 0.26f, 0), 7);
                // Reaches z 0.035 + 0.02 = 0.055, just past the ear's 0.05, so the lining shows in
                // front and stays hidden from behind.
                m.Sphere(kEarInside, {0.045f, 0.22f, 0.02f}, At(0, 0.25f, 0.035f), 6);
                // Tops out at 0.52 + 0.08 = 0.6, above the ear's own 0.56, and so caps the tip.
                m.Sphere(_coat.mane, {0.05f, 0.08f, 0.04f}, At(0, 0.52f, 0), 5);
            });
            m.Mirrored([&] {
                m.Dome(kWoodDark, {0.032f, 0.02f, 0.04f}, At(0.095f, -0.02f, 0.56f).Pitch(70).Yaw(25), 6);
            });
            if (!IsYoung()) m.Ring(kRed, 0.205f, 0.028f, At(0, -0.15f, 0.3f).Pitch(112), 10, 3);
        });
    }

    void DrawTail(ModelBuilder& m) const override {
        // Only the root follows `_physique`; the other two points are fixed, and the tuft below is
        // placed to cover the last one.
        m.Tube(_hide.body, {_physique.tail, {0, 1.0f, -0.78f}, {0, 0.74f, -0.8f}}, 0.03f, 3, 4);
        m.Sphere(_coat.mane, {0.07f, 0.15f, 0.07f}, At(0, 0.64f, -0.8f), 5);
    }

    Coat _coat;
};

}  // namespace

ModelRef DonkeyModel(int coat, Age age) {
    // The remainder keeps the index inside the table for any number, so coat 4 is the same as coat
    // 1.
    const unsigned each = unsigned(coat) % std::size(kCoats);
    return KeptByAge(
        [&](Age at) { return Donkey(kCoats[each], at).Build(at == Age::Adult ? "Donkey" : "Donkey foal"); }, age, each);
}

ModelRef DonkeyPortrait(Age age) {
    return KeptByAge([](Age at) { return Donkey(kCoats[0], at).BuildPortrait("Donkey"); }, age);
}

}  // namespace art
