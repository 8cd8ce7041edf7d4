/*
 * Draws pigs and piglets by filling in the trunk, head and tail that `Quadruped` asks for; the
 * legs and the proportions come from there. A coat's optional second colour decides whether spots
 * are laid over the body. The functions at the end choose the coat and keep the finished models by
 * age.
 */
#include "art/Eyes.h"
#include "art/animals/Quadruped.h"

namespace art {
namespace {

constexpr Color kSnout = Rgb(0xEE8F95);
constexpr Color kNostril = Rgb(0xA8505E);

struct Coat {
    Color body;
    std::optional<Color> spots;
};

constexpr Coat kCoats[kPigCoats] = {{kPink}, {Rgb(0xF4B49E), kCoal}, {Rgb(0xE39A6C), Rgb(0xB86A45)}};

class Pig final : public Quadruped {
public:
    // No sock colour is given, so the legs keep the body's colour right down to the hooves.
    Pig(const Coat& coat, Age age) : Quadruped(Species::Pig, age, {coat.body, coat.body, kWoodDark}), _coat(coat) {}

private:
    void DrawTrunk(ModelBuilder& m) const override {
        const Place center = At(_physique.center);
        m.Sphere(_hide.body, _physique.trunk, center, 13);
        // A rounder rump, so that the body reads as a barrel rather than an egg.
        m.Sphere(_hide.body, _physique.trunk * Vec3(0.95f, 0.9f, 0.55f), At(_physique.center - kForward * 0.3f), 11);
        if (!_coat.spots) return;
        for (const Vec3& direction : {Vec3(1, 0.5f, -0.3f), Vec3(-0.7f, 1, 0.35f), Vec3(-1, 0.1f, -0.6f)}) {
            m.Patch(*_coat.spots, _physique.trunk, center, direction, 22, 0.02f, 9);
        }
    }

    void DrawHead(ModelBuilder& m) const override {
        constexpr Vec3 kSkull{0.33f, 0.31f, 0.3f};
        m.Sphere(_hide.body, kSkull, At(), 11);
        m.Sphere(_hide.body, {0.26f, 0.18f, 0.22f}, At(0, -0.12f, 0.12f), 9);
        // The snout: a short trunk ending in a flat, round plate with two holes.
        m.TaperedRod(_hide.body, {0, -0.07f, 0.16f}, {0, -0.09f, 0.36f}, 0.15f, 0.145f, 10);
        m.Sphere(kSnout, {0.16f, 0.13f, 0.07f}, At(0, -0.09f, 0.37f), 10);
        // Each nostril is centred almost exactly on the plate's curved front, which is at z =
        // 0.436 for x = 0.055, so half of it stands out. Move it along with the plate.
        m.Mirrored([&] { m.Sphere(kNostril, {0.032f, 0.05f, 0.02f}, At(0.055f, -0.09f, 0.435f), 6); });
        m.Tube(kNostril, {{-0.12f, -0.22f, 0.3f}, {0, -0.255f, 0.315f}, {0.12f, -0.22f, 0.3f}}, 0.014f, 3, 3);
        DrawEyes(m, At(0.14f, 0.09f, 0.255f).Pitch(-14).Yaw(24).Scale(0.86f));
        DrawEars(m, At(0.19f, 0.24f, 0.02f).Roll(-35), [&] {
            // Floppy, tipped forward over the eyes.
            m.Sphere(_hide.body, {0.13f, 0.045f, 0.15f}, At(0.07f, 0.04f, 0.07f).Pitch(-38), 7);
            // The ear's own tilt plus half a turn, so that the dome bulges downwards and lines the
            // ear's underside.
            m.Dome(kSnout, {0.09f, 0.02f, 0.1f}, At(0.07f, 0.03f, 0.09f).Pitch(-38 + 180), 6);
        });
        // Spotted piglets have spots on the trunk but none on the head.
        if (_coat.spots && !IsYoung()) m.Patch(*_coat.spots, kSkull, At(), {0.6f, 0.5f, 0.5f}, 26, 0.015f, 8);
    }

    void DrawTail(ModelBuilder& m) const override {
        const Vec3 root = _physique.tail;
        // Sideways the points run 0, 0.05, 0, -0.05, 0, 0.05 while they move back to z = -0.16,
        // which curls the tail through a turn and a quarter.
        m.Tube(_hide.body,
               {root, root + Vec3(0.05f, 0.05f, -0.07f), root + Vec3(0, 0.11f, -0.1f),
                root + Vec3(-0.05f, 0.06f, -0.1f), root + Vec3(0, 0.02f, -0.13f), root + Vec3(0.05f, 0.06f, -0.16f)},
               0.026f, 8, 4);
    }

    Coat _coat;
};

}  // namespace

ModelRef PigModel(int coat, Age age) {
    // Wraps any number onto the three coats: 4 gives 1, and -1, made unsigned first, gives 0.
    const unsigned each = unsigned(coat) % std::size(kCoats);
    return KeptByAge([&](Age at) { return Pig(kCoats[each], at).Build(at == Age::Adult ? "Pig" : "Piglet"); }, age,
                     each);
}

ModelRef PigPortrait(Age age) {
    return KeptByAge([](Age at) { return Pig(kCoats[0], at).BuildPortrait("Pig"); }, age);
}

}  // namespace art
