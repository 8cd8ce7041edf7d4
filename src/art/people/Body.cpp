/*
 * Draws a person from an Outfit: legs and skirt, then the torso with its clothes, arms, head and
 * tools. Optional garments are tested before they are read, and they decide which other pieces are
 * drawn. Joint, Part and Marker names form the skeleton that animation and callers rely on. A Part
 * starts its own origin, while the contents of a Joint keep heights counted from the ground, which
 * is why the chest, neck and skirt use body heights and the legs and arms use local ones.
 */
#include "art/people/Outfit.h"
#include "engine/model/ModelBuilder.h"

namespace art {
namespace {

constexpr float kHipHeight = 0.47f;
constexpr Vec3 kShoulder{0.3f, 0.84f, 0};
constexpr Vec3 kNeck{0, 0.96f, 0};
constexpr float kArmSplay = 20;
// This is 0.33 down an arm splayed by 20 degrees: 0.33 * sin 20 = 0.113 and 0.33 * cos 20 = 0.31.
// Change it together with kArmSplay, or the hand leaves the sleeve.
constexpr Vec3 kHand{0.113f, -0.31f, 0};  ///< From the shoulder, along the splayed arm.

// Flattens the round trunk to 84 percent from front to back, so shapes laid on the chest need a
// smaller z than the radius suggests.
const Place kTrunk = At().Scale(1, 1, 0.84f);
constexpr LatheStyle kTrunkStyle{.sides = 12};
constexpr LatheStyle kLimbStyle{.sides = 8};

void DrawLeg(ModelBuilder& m, const Outfit& outfit) {
    // The origin is the hip, 0.47 up, so the boots reach the ground at about -0.47. Under a skirt
    // only the feet show, and the rest of the leg is left out.
    if (outfit.skirt) return m.Sphere(outfit.boots, {0.095f, 0.075f, 0.16f}, At(0, -0.4f, 0.1f), 6);
    m.Lathe(outfit.trousers, {{0.105f, -0.26f}, {0.135f, 0.03f}}, At(), kLimbStyle);
    // The boot's rim, 0.128 wide at -0.225, covers the trouser end, which runs on inside it down
    // to -0.26.
    m.Lathe(outfit.boots, {{0.1f, -0.38f}, {0.128f, -0.225f}, {0.09f, -0.225f}}, At(), kLimbStyle);
    m.Box(outfit.boots, {0.21f, 0.14f, 0.33f}, At(0, -0.4f, 0.05f), 0.055f);
}

void DrawSkirt(ModelBuilder& m, const Outfit& outfit) {
    m.Lathe(*outfit.skirt, {{0.41f, 0.17f}, {0.345f, 0.38f}, {0.235f, 0.52f}}, At(), kTrunkStyle);
    // Starts at radius 0 to close the skirt from below and ends on the very ring where the skirt
    // begins, so no gap opens at the hem.
    m.Lathe(kCream, {{0, 0.12f}, {0.425f, 0.1f}, {0.41f, 0.17f}}, At(), kTrunkStyle);
    if (!outfit.apron) return;
    const Outline apron{{-0.13f, 0}, {0.13f, 0}, {0.18f, -0.24f}, {0.1f, -0.3f}, {-0.1f, -0.3f}, {-0.18f, -0.24f}};
    m.Extrude(*outfit.apron, apron, 0.12f, At(0, 0.5f, 0.245f).Pitch(-24));
}

void DrawWaist(ModelBuilder& m, const Outfit& outfit) {
    const Color belt = outfit.skirt ? kCream : kInk;
    if (!outfit.overalls) m.Lathe(belt, {{0.305f, 0.495f}, {0.305f, 0.565f}, {0.26f, 0.57f}}, kTrunk, kTrunkStyle);
    if (outfit.skirt) return;
    // Overalls carry the trousers up to 0.64, over the shirt's lower edge at 0.55. Otherwise they
    // stop at 0.5, just inside the belt that starts at 0.495.
    const float top = outfit.overalls ? 0.64f : 0.5f;
    m.Lathe(outfit.trousers, {{0, 0.35f}, {0.24f, 0.39f}, {0.295f, 0.47f}, {0.3f, top}}, kTrunk, kTrunkStyle);
    // An apron would cover the buckle, and overalls have no belt to hold it.
    if (!outfit.overalls && !outfit.apron) m.Box(kGold, {0.14f, 0.1f, 0.04f}, At(0, 0.53f, 0.255f), 0);
}

void DrawBib(ModelBuilder& m, Color cloth) {
    m.Box(cloth, {0.3f, 0.24f, 0.08f}, At(0, 0.69f, 0.22f));
    m.Mirrored([&] {
        // The strap runs from the top of the bib over the shoulder and down the back to waist
        // height.
        m.Tube(cloth, {{0.12f, 0.76f, 0.22f}, {0.16f, 0.91f, 0.08f}, {0.15f, 0.89f, -0.12f}, {0.1f, 0.6f, -0.245f}},
               0.032f, 5, 4);
        m.Dome(kGold, Vec3(0.032f), At(0.1f, 0.76f, 0.258f).Pitch(90), 5);
    });
}

void DrawVest(ModelBuilder& m, Color leather) {
    // The two side panels leave roughly 0.18 open at the front, where the shirt shows. The next
    // box closes the same gap at the back.
    m.Mirrored([&] { m.Box(leather, {0.21f, 0.41f, 0.5f}, At(0.195f, 0.755f, 0).Roll(3.5f), 0.06f); });
    m.Box(leather, {0.36f, 0.35f, 0.1f}, At(0, 0.735f, -0.205f));
}

void DrawLongApron(ModelBuilder& m, Color cloth) {
    const Outline apron{{-0.12f, 0.85f}, {0.12f, 0.85f}, {0.2f, 0.55f}, {0.2f, 0.3f}, {-0.2f, 0.3f}, {-0.2f, 0.55f}};
    m.Extrude(cloth, apron, 0.08f, At(0, 0, 0.24f).Pitch(-3), 0.02f);
    m.Box(Shade(cloth, 0.85f), {0.18f, 0.11f, 0.02f}, At(0, 0.48f, 0.28f).Pitch(-3), 0);
}

// Only one piece is worn: a scarf wins over a bow tie, and the plain collar appears only with a
// skirt and neither of the others.
void DrawNeckwear(ModelBuilder& m, const Outfit& outfit) {
    if (outfit.scarf) {
        m.Lathe(*outfit.scarf, {{0.22f, 0.86f}, {0.27f, 0.92f}, {0.22f, 1}}, At(0, 0, 0.01f).Scale(1, 1, 0.93f));
        m.Extrude(*outfit.scarf, {{-0.16f, 0}, {0.16f, 0}, {0, -0.19f}}, 0.03f, At(0, 0.92f, 0.255f).Pitch(-9), 0.015f);
    } else if (outfit.bowTie) {
        m.Mirrored([&] { m.TaperedRod(*outfit.bowTie, {0, 0.86f, 0.24f}, {0.12f, 0.86f, 0.23f}, 0.02f, 0.06f, 5); });
    } else if (outfit.skirt) {
        m.Mirrored([&] { m.Dome(kCream, {0.11f, 0.05f, 0.09f}, At(0.09f, 0.86f, 0.17f).Pitch(50).Roll(17), 7); });
    }
}

void DrawChest(ModelBuilder& m, const Outfit& outfit) {
    m.Lathe(outfit.shirt, {{0.285f, 0.55f}, {0.28f, 0.78f}, {0.22f, 0.92f}, {0, 0.97f}}, kTrunk, kTrunkStyle);
    DrawWaist(m, outfit);
    if (outfit.overalls) DrawBib(m, outfit.trousers);
    if (outfit.vest) DrawVest(m, *outfit.vest);
    // With a skirt the apron has already been drawn on the skirt itself, so this keeps it from
    // appearing twice.
    if (outfit.apron && !outfit.skirt) DrawLongApron(m, *outfit.apron);
    if (outfit.badge) m.Extrude(kGold, StarOutline(0.095f, 0.05f), 0.03f, At(-0.19f, 0.73f, 0.25f));
    DrawNeckwear(m, outfit);
}

void DrawArm(ModelBuilder& m, const Outfit& outfit) {
    // Both ends come back to radius 0, so the sleeve is closed at cuff and shoulder. The hand
    // overlaps the cuff and hides its flat end.
    const std::vector<Vec2> sleeve{{0, -0.27f}, {0.09f, -0.27f}, {0.106f, 0}, {0.075f, 0.075f}, {0, 0.105f}};
    m.Lathe(outfit.shirt, sleeve, At().Roll(kArmSplay), kLimbStyle);
    m.Sphere(outfit.gloves.value_or(outfit.face.skin), 0.105f, At(kHand), 7);
}

void DrawArms(ModelBuilder& m, const Outfit& outfit) {
    for (float side : kSides) {
        const bool isRight = side > 0;
        const Vec3 mirror{side, 1, 1};
        m.Part(isRight ? "ArmRight" : "ArmLeft", At(kShoulder * mirror), [&] {
            // Only the arm's shape is flipped by the negative scale. The tools are drawn outside
            // this group, so a left-handed tool is moved to its side but not mirrored. The hand is
            // nested in the arm and follows its swing.
            m.Group(At().Scale(side, 1, 1), [&] { DrawArm(m, outfit); });
            m.Part(isRight ? "HandRight" : "HandLeft", At(kHand * mirror),
                   [&] { DrawTools(m, outfit.tools, isRight ? Grip::RightHand : Grip::LeftHand); });
        });
    }
}

void DrawUpperBody(ModelBuilder& m, const Outfit& outfit) {
    DrawChest(m, outfit);
    DrawArms(m, outfit);
    DrawTools(m, outfit.tools, Grip::Torso);
    // The head turns about the neck at 0.96, though it is drawn around a point at 1.24.
    m.Joint("Head", kNeck,
            [&] { m.Group(At(0, 1.24f, 0.02f).Pitch(-12), [&] { DrawHead(m, outfit.face, outfit.hat); }); });
}

}  // namespace

void DrawPerson(ModelBuilder& m, const Outfit& outfit) {
    m.Joint("Hips", kUp * kHipHeight, [&] {
        m.Mirrored([&] { m.Part("Leg", At(0.135f, kHipHeight, 0), [&] { DrawLeg(m, outfit); }); });
        if (outfit.skirt) DrawSkirt(m, outfit);
        m.Joint("Torso", kUp * kHipHeight, [&] { DrawUpperBody(m, outfit); });
    });
    // The load stays level while the body sways.
    DrawTools(m, outfit.tools, Grip::Back);
    // The markers lie outside the hips, like the load on the back, so swaying does not move what
    // is placed at them.
    m.Marker("Stack", At(0, 0.6f, -0.7f));
    m.Marker("Hold", At(0, 0.62f, 0.55f));
    m.Marker("Overhead", At(0, 2.15f, 0));
}

}  // namespace art
