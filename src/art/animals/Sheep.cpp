/*
 * Draws sheep and lambs, with the fleece deciding how the trunk looks: bare skin when short,
 * otherwise a woolly core covered in tufts. `Quadruped` supplies the legs and the layout, and the
 * finished models are kept by fleece and age.
 */
#include "art/Eyes.h"
#include "art/animals/Quadruped.h"

namespace art {
namespace {

constexpr Color kFace = Rgb(0x6A5560);
constexpr Color kShorn = Rgb(0xFAD3C4);

class Sheep final : public Quadruped {
public:
    // The hide's body colour also paints the belly in `DrawBody`, so it has to change with the
    // fleece.
    Sheep(Fleece fleece, Age age)
        : Quadruped(Species::Sheep, age, {fleece == Fleece::Short ? kShorn : kCream, kCoal, kInk}), _fleece(fleece) {}

private:
    void DrawTrunk(ModelBuilder& m) const override {
        if (_fleece == Fleece::Short) return m.Sphere(kShorn, _physique.trunk * 0.92f, At(_physique.center), 12);
        const bool isFull = _fleece == Fleece::Full;
        // A fleece that is neither short nor full gets a core no bigger than the shorn body, with
        // smaller tufts.
        const Vec3 radii = _physique.trunk * (isFull ? 1.12f : 0.92f);
        m.Sphere(kCream, radii, At(_physique.center), 9);
        // The tufts are centred at 0.84 of the core's radii, so that they grow out of it.
        DrawTufts(m, {kMilk, kCream}, _physique.center, radii * 0.84f, 30, isFull ? 0.215f : 0.15f, -0.7f);
    }

    void DrawHead(ModelBuilder& m) const override {
        m.Sphere(kFace, {0.26f, 0.27f, 0.27f}, At(), 11);
        m.Dome(kPink, {0.06f, 0.035f, 0.04f}, At(0, -0.085f, 0.245f).Pitch(105), 6);
        DrawEyes(m, At(0.118f, 0.05f, 0.215f).Pitch(-8).Yaw(26).Scale(0.82f));
        DrawEars(m, At(0.2f, 0.08f, -0.02f).Roll(-23), [&] {
            m.Sphere(kFace, {0.07f, 0.17f, 0.06f}, At(0.14f, 0, 0).Roll(90), 6);
        });
        m.Around(5, [&](int) { m.Sphere(kMilk, 0.125f, At(0, 0.235f, 0.1f), 6); });
    }

    void DrawTail(ModelBuilder& m) const override { m.Sphere(kMilk, {0.1f, 0.1f, 0.15f}, At(0, 0.75f, -0.52f), 6); }

    Fleece _fleece;
};

}  // namespace

ModelRef SheepModel(Fleece fleece, Age age) {
    return KeptByAge([&](Age at) { return Sheep(fleece, at).Build(at == Age::Adult ? "Sheep" : "Lamb"); }, age,
                     unsigned(fleece));
}

ModelRef SheepPortrait() {
    return KeptModel([] { return Sheep(Fleece::Full, Age::Adult).BuildPortrait("Sheep"); });
}

}  // namespace art
