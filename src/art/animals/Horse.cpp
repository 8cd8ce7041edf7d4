/*
 * Draws horses in several coats, plain or saddled, on the frame that `Quadruped` provides. The
 * base class decides where the trunk, head, legs and tail go and calls back for their shapes,
 * which are filled in here in the coat's colours. A saddled horse reuses the plain one and adds a
 * noseband, reins, cloth, saddle and a marker for the rider. The functions at the end pick a coat
 * and keep the finished model under a key made from it.
 */
#include "art/Eyes.h"
#include "art/animals/Quadruped.h"

namespace art {
namespace {

constexpr Color kMuzzle = Rgb(0xF0CFA8);
constexpr float kSaddleTop = 1.57f;
constexpr float kRiderSeatHeight = 0.44f;  ///< Above a rider's origin, once sunk into the saddle.

struct Coat {
    Color body;
    Color mane;
    std::optional<Color> patches;
};

constexpr Coat kCoats[kHorseCoats] = {{Rgb(0xBC6634), Rgb(0x5A3324)},
                                      {Rgb(0xE5B062), kCream},
                                      {kMilk, kWoodDark, kWood},
                                      {Rgb(0x75697D), kInk, kStoneLight}};

/// The saddle cloth, under the saddle and round its edge.
struct Tack {
    Color blanket;
    Color trim;
};

struct MountCoat {
    Coat coat;
    Tack tack;
};

/// By `HorseCoat`.
constexpr MountCoat kMountCoats[] = {
    {kCoats[0], {kTeal, kCream}},
    {{Rgb(0xE5B062), kCream}, {kRed, kCream}},
    {{Rgb(0xA89A86), kWoodDark}, {kBlue, kCream}},
    {{Rgb(0x9E3A28), kInk}, {kGold, kRedDark}},
    {{kMilk, kWoodDark, Rgb(0xA4623A)}, {kOrange, kTeal}},
    {{Rgb(0x3C3542), kMilk, Rgb(0x57505E)}, {kPlum, kGold}},
};

class Horse : public Quadruped {
public:
    // The legs share the body's colour, and the fourth hide colour gives every horse cream socks.
    Horse(const Coat& coat, Age age)
        : Quadruped(Species::Horse, age, {coat.body, coat.body, kInk, kCream}), _coat(coat) {}

protected:
    // Protected rather than private, so that `Mount` can draw this head before adding to it. The
    // pitch works against the -8 degrees of `DrawBody` and leaves the head 10 degrees down; a
    // portrait gets the full 18.
    void DrawHead(ModelBuilder& m) const override {
        m.Group(At().Pitch(18).Scale(1.08f), [&] { DrawFace(m); });
    }

private:
    void DrawTrunk(ModelBuilder& m) const override {
        const Place center = At(_physique.center);
        m.Sphere(_hide.body, _physique.trunk, center, 13);
        if (!_coat.patches) return;
        for (Vec3 direction : {Vec3(1, 0.6f, -0.5f), Vec3(-0.6f, 1, 0.1f), Vec3(-1, 0.1f, -0.5f)}) {
            m.Patch(*_coat.patches, _physique.trunk, center, direction, 27, 0.02f, 9);
        }
    }

    void DrawNeck(ModelBuilder& m) const override {
        // The rod starts at the joint but ends at a fixed point near the skull, so a change to the
        // horse's `head` measure has to be followed here.
        m.TaperedRod(_hide.body, _physique.neck, {0, 1.8f, 0.74f}, 0.31f, 0.21f, 10);
        for (float t : {0.0f, 0.33f, 0.67f, 1.0f}) {
            m.Sphere(_coat.mane, {0.105f, 0.2f, 0.18f}, At(0, 1.5f + t * 0.55f, 0.29f + t * 0.27f).Pitch(25), 6);
        }
    }

    void DrawFace(ModelBuilder& m) const {
        constexpr Vec3 kSkull{0.29f, 0.3f, 0.33f};
        m.Sphere(_hide.body, kSkull, At(), 10);
        // Pitched by 98 degrees, the profile's axis points forwards and 8 degrees down. Its far
        // end at 0.44 comes to about y = -0.08, z = 0.44, inside the muzzle's sphere.
        m.Lathe(_hide.body, {{0.245f, 0.08f}, {0.205f, 0.44f}}, At(0, -0.02f, 0).Pitch(98));
        m.Sphere(kMuzzle, {0.235f, 0.2f, 0.21f}, At(0, -0.09f, 0.46f).Pitch(90), 9);
        m.Dome(kCream, {0.055f, 0.035f, 0.13f}, At(0, 0.185f, 0.24f).Pitch(32), 6);
        m.Sphere(_coat.mane, {0.13f, 0.09f, 0.17f}, At(0, 0.28f, 0.06f).Pitch(17), 6);
        DrawEyes(m, At(0.192f, 0.12f, 0.187f).Pitch(-16).Yaw(46).Scale(0.95f));
        DrawEars(m, At(0.14f, 0.22f, -0.08f).Roll(-14), [&] {
            m.Sphere(_hide.body, {0.078f, 0.18f, 0.058f}, At(0, 0.14f, 0), 6);
        });
        m.Mirrored([&] { m.Dome(kWoodDark, {0.034f, 0.02f, 0.042f}, At(0.1f, -0.02f, 0.618f).Pitch(70).Yaw(25), 6); });
    }

    void DrawTail(ModelBuilder& m) const override {
        m.Sphere(_coat.mane, {0.13f, 0.22f, 0.15f}, At(0, 1.2f, -0.85f).Pitch(60), 6);
        m.Sphere(_coat.mane, {0.15f, 0.38f, 0.16f}, At(0, 0.88f, -1).Pitch(9), 7);
    }

    Coat _coat;
};

class Mount final : public Horse {
public:
    explicit Mount(const MountCoat& coat) : Horse(coat.coat, Age::Adult), _tack(coat.tack) {}

private:
    void DrawHead(ModelBuilder& m) const override {
        Horse::DrawHead(m);
        m.Ring(kRed, 0.245f, 0.03f, At(0, -0.19f, 0.33f).Pitch(112), 10, 3);
        // The place is the noseband's centre, so the straps' first point at x = 0.25 sits on the
        // ring of radius 0.245. Move the two together.
        m.HiddenPart("Reins", At(0, -0.19f, 0.33f), [&] {
            m.Part("Straps", At(), [&] {
                m.Mirrored([&] {
                    m.Tube(kRed, {{0.25f, 0, 0}, {0.34f, -0.06f, -0.5f}, {0.3f, 0.17f, -0.95f}}, 0.022f, 4, 3);
                });
            });
        });
    }

    void DrawTack(ModelBuilder& m) const override {
        const Place center = At(_physique.center);
        m.Patch(_tack.trim, _physique.trunk, center, {0, 1, -0.1f}, 48, 0.05f, 12);
        // Both patches share a direction, but the blanket is narrower (42 against 48) and stands
        // higher (0.08 against 0.05), so the trim shows only as a border round it.
        m.Patch(_tack.blanket, _physique.trunk, center, {0, 1, -0.1f}, 42, 0.08f, 12);
        m.Dome(kWoodDark, {0.28f, 0.14f, 0.33f}, At(0, kSaddleTop - 0.14f, -0.1f));
        m.Sphere(kWoodDark, {0.22f, 0.13f, 0.07f}, At(0, kSaddleTop, -0.38f), 6);
        m.Cone(kWoodDark, 0.035f, 0.055f, 0.16f, At(0, kSaddleTop + 0.02f, 0.16f), 5);
        m.Mirrored([&] {
            m.Tube(kWoodDark, {{0.24f, 1.46f, -0.08f}, {0.44f, 1.24f, -0.08f}, {0.47f, 0.95f, -0.08f}}, 0.032f, 3, 3);
            m.Ring(kGold, 0.07f, 0.022f, At(0.48f, 0.88f, -0.08f).Roll(90), 7, 3);
        });
        // A rider's origin goes here, below the saddle's top: 1.57 - 0.44 = 1.13, which brings the
        // rider's seat up to 1.57.
        m.Marker("Seat", At(0, kSaddleTop - kRiderSeatHeight, -0.12f));
    }

    Tack _tack;
};

}  // namespace

ModelRef HorseModel(int coat, Age age) {
    // The cast comes before the remainder, so a negative number still gives a valid index: with
    // four coats, 5 gives 1 and -1 gives 3.
    const unsigned each = unsigned(coat) % std::size(kCoats);
    return KeptByAge([&](Age at) { return Horse(kCoats[each], at).Build(at == Age::Adult ? "Horse" : "Foal"); }, age,
                     each);
}

// The coat is used as an index as it is, without wrapping, so `kMountCoats` needs a row for each
// `HorseCoat`.
ModelRef SaddledHorse(HorseCoat coat) {
    return KeptModel([&] { return Mount(kMountCoats[int(coat)]).Build("Saddled horse " + NameOf(coat)); },
                     NameOf(coat));
}

ModelRef HorsePortrait(Age age) {
    // The grown portrait wears the first coat and the young one the second.
    return KeptByAge([](Age at) { return Horse(kCoats[at == Age::Adult ? 0 : 1], at).BuildPortrait("Horse"); }, age);
}

}  // namespace art
