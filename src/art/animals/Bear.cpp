/*
 * Draws the bear and its cub by overriding the drawing steps of `Quadruped`, which supplies the
 * hide colours and the measures of the body. The two public functions choose a coat and go through
 * `KeptByAge`, one for the whole figure and one for the head.
 */
#include "art/Eyes.h"
#include "art/animals/Quadruped.h"

namespace art {
namespace {

constexpr Color kNose = Rgb(0x2E2226);

// `shag` colours the ruff and tail, `muzzle` the snout and the inside of the ears.
struct Coat {
    Color fur;
    Color shag;
    Color muzzle;
};

constexpr Coat kCoats[kBearCoats] = {{Rgb(0x8A5A36), Rgb(0x6E4529), Rgb(0xD6AE80)},
                                     {Rgb(0x5E4034), Rgb(0x47302A), Rgb(0xC59B77)},
                                     {Rgb(0xB07A46), Rgb(0x8D5E34), Rgb(0xE4C293)}};

class Bear final : public Quadruped {
public:
    Bear(const Coat& coat, Age age) : Quadruped(Species::Bear, age, {coat.fur, coat.fur, kNose}), _coat(coat) {}

private:
    void DrawTrunk(ModelBuilder& m) const override {
        const Place center = At(_physique.center);
        m.Sphere(_hide.body, _physique.trunk, center, 13);
        // The hump over the shoulders, and a shaggier ruff round it.
        const Vec3 hump = Vec3(0.5f, 0.42f, 0.46f) * (IsYoung() ? 0.8f : 1);
        // The cub's hump is 0.8 of the size, 0.4 wide against 0.5, but its offset from the trunk's
        // centre stays the same. The tufts take their spread and size from `hump`, so they shrink
        // with it.
        m.Sphere(_hide.body, hump, At(_physique.center + Vec3(0, 0.26f, 0.34f)), 10);
        DrawTufts(m, {_coat.shag, _hide.body}, _physique.center + Vec3(0, 0.22f, 0.3f), hump * 1.02f, 14,
                  hump.x * 0.34f, -0.2f);
    }

    void DrawNeck(ModelBuilder& m) const override {
        m.TaperedRod(_hide.body, _physique.neck - kForward * 0.1f, _physique.head - kForward * 0.2f, 0.4f, 0.3f, 10);
    }

    void DrawHead(ModelBuilder& m) const override {
        constexpr Vec3 kSkull{0.4f, 0.37f, 0.37f};
        m.Sphere(_hide.body, kSkull, At(), 11);
        // A short, broad snout with a big dark nose.
        m.Sphere(_coat.muzzle, {0.19f, 0.15f, 0.2f}, At(0, -0.09f, 0.3f), 9);
        // The snout ends at z 0.3 + 0.2 = 0.5 and the nose at 0.48 + 0.05 = 0.53. Moved back by
        // more than 0.03, the nose would no longer stand out in front.
        m.Sphere(kNose, {0.085f, 0.06f, 0.05f}, At(0, -0.03f, 0.48f), 7);
        m.Tube(kNose, {{-0.07f, -0.17f, 0.44f}, {0, -0.19f, 0.46f}, {0.07f, -0.17f, 0.44f}}, 0.013f, 3, 3);
        DrawEyes(m, At(0.14f, 0.1f, 0.27f).Pitch(-12).Yaw(22).Scale(0.82f));
        DrawEars(m, At(0.24f, 0.25f, -0.04f).Roll(-30), [&] {
            m.Sphere(_hide.body, {0.11f, 0.11f, 0.05f}, At(0, 0.07f, 0), 8);
            m.Dome(_coat.muzzle, {0.065f, 0.065f, 0.02f}, At(0, 0.07f, 0.035f).Pitch(90), 6);
        });
    }

    void DrawTail(ModelBuilder& m) const override {
        m.Sphere(_coat.shag, {0.09f, 0.08f, 0.09f}, At(_physique.tail + Vec3(0, -0.02f, -0.04f)), 6);
    }

    Coat _coat;
};

}  // namespace

ModelRef BearModel(int coat, Age age) {
    // The cast comes before the remainder so that a negative number still gives a valid index.
    // Coats 1 and 4 both become 1 and so ask for the same model.
    const unsigned each = unsigned(coat) % std::size(kCoats);
    return KeptByAge([&](Age at) { return Bear(kCoats[each], at).Build(at == Age::Adult ? "Bear" : "Bear cub"); }, age,
                     each);
}

ModelRef BearPortrait(Age age) {
    return KeptByAge([](Age at) { return Bear(kCoats[0], at).BuildPortrait("Bear"); }, age);
}

}  // namespace art
