/*
 * Draws a head about its own middle, facing +z, from a `Face` and a `Hat`. `DrawHead` lays down
 * skull, ears, eyes and hair, then either the mask or the bare features, and puts the hat on last.
 * Parts that come in pairs are given for one side and doubled by `Mirrored`.
 */
#include "art/Eyes.h"
#include "art/people/Outfit.h"

namespace art {
namespace {

constexpr Vec3 kSkull{0.38f, 0.335f, 0.345f};
constexpr Color kBlush = Rgb(0xF5806E);
constexpr Color kLips = Rgb(0x9C3B32);

// Makes the braid at +x only and relies on being called inside `Mirrored` for the other. Each ball
// overlaps the one above, so moving one can break the chain.
void DrawBraid(ModelBuilder& m, Color hair) {
    m.Sphere(hair, 0.095f, At(0.35f, -0.14f, 0.04f), 6);
    m.Sphere(hair, 0.083f, At(0.37f, -0.27f, 0.09f), 6);
    m.Sphere(hair, 0.07f, At(0.38f, -0.38f, 0.14f), 5);
    m.Sphere(kRed, 0.05f, At(0.38f, -0.46f, 0.17f), 4);
}

void DrawHair(ModelBuilder& m, const Face& face) {
    m.Dome(face.hair, {0.395f, 0.35f, 0.32f}, At(0, 0.03f, -0.03f).Pitch(-75), 12);
    m.Mirrored([&] {
        // The return leaves only the mirrored function. The bun is tested outside it because it
        // sits on the midline and must be drawn once.
        if (face.hairdo == Hairdo::Short) {
            m.Sphere(face.hair, {0.05f, 0.14f, 0.1f}, At(0.342f, 0.08f, 0.07f).Yaw(-17), 6);
            return;
        }
        m.Sphere(face.hair, {0.22f, 0.085f, 0.13f}, At(0.19f, 0.19f, 0.17f).Yaw(32).Roll(-28), 7);
        if (face.hairdo == Hairdo::Braids) DrawBraid(m, face.hair);
    });
    if (face.hairdo == Hairdo::Bun) m.Sphere(face.hair, 0.16f, At(0, -0.08f, -0.38f), 7);
}

void DrawMask(ModelBuilder& m, Color cloth) {
    m.Lathe(cloth, {{0.15f, -0.35f}, {0.33f, -0.22f}, {0.4f, -0.08f}, {0.39f, -0.045f}, {0.3f, -0.04f}},
            At().Scale(1, 1, 0.96f), {.sides = 14});
    m.Extrude(cloth, {{-0.2f, 0}, {0.2f, 0}, {0, -0.3f}}, 0.04f, At(0, -0.14f, 0.325f), 0.02f);
    // The dots lie at z 0.368, in front of the cloth at 0.325, and within the triangle, which
    // narrows downwards.
    for (Vec2 dot : {Vec2(-0.11f, -0.18f), Vec2(0.11f, -0.18f), Vec2(0, -0.23f), Vec2(0, -0.34f)}) {
        m.Polygon(kCream, EllipseOutline({0.024f, 0.024f}, 6), At(dot.x, dot.y, 0.368f).Pitch(90));
    }
    m.Mirrored([&] {
        m.Box(kInk, {0.15f, 0.04f, 0.04f}, At(0.15f, 0.11f, 0.325f).Yaw(22).Roll(24), 0);
        m.Sphere(cloth, {0.1f, 0.05f, 0.03f}, At(0.08f, -0.13f, -0.39f).Roll(-30), 5);
    });
}

void DrawMouth(ModelBuilder& m, const Face& face) {
    if (face.beard) m.Sphere(*face.beard, {0.27f, 0.2f, 0.18f}, At(0, -0.25f, 0.17f));
    if (!face.moustache) {
        m.Tube(kLips, {{-0.085f, -0.135f, 0.305f}, {0, -0.18f, 0.293f}, {0.085f, -0.135f, 0.305f}}, 0.016f, 4, 4);
        return;
    }
    // The lip follows the surface behind it: at this height the beard's front is at about z 0.342
    // and the bare skull's at 0.284, hence 0.338 or 0.28.
    m.Dome(kLips, {0.055f, 0.02f, 0.035f}, At(0, -0.19f, face.beard ? 0.338f : 0.28f).Pitch(face.beard ? 90 : 118), 6);
    m.Mirrored([&] {
        m.Sphere(*face.moustache, {0.048f, 0.125f, 0.05f}, At(0.1f, -0.125f, 0.312f).Yaw(17).Roll(103), 6);
    });
}

void DrawFeatures(ModelBuilder& m, const Face& face) {
    // The blush is shaded by the skin's red channel first, so the nose tint varies with the
    // complexion.
    m.Sphere(Lerp(face.skin, Shade(kBlush, face.skin.r), 0.45f), {0.066f, 0.055f, 0.06f}, At(0, -0.055f, 0.345f), 7);
    m.Mirrored([&] {
        m.Box(face.hair, {0.125f, 0.034f, 0.04f}, At(0.15f, 0.15f, 0.28f).Yaw(22).Roll(-8), 0);
        m.Dome(Lerp(face.skin, kBlush, 0.7f), {0.062f, 0.018f, 0.042f}, At(0.24f, -0.09f, 0.248f).Pitch(104).Yaw(41),
               7);
    });
    DrawMouth(m, face);
}

}  // namespace

void DrawHead(ModelBuilder& m, const Face& face, const Hat& hat) {
    m.Sphere(face.skin, kSkull, At(), 14);
    m.Mirrored([&] { m.Sphere(face.skin, {0.06f, 0.08f, 0.05f}, At(0.385f, -0.03f, 0.03f), 5); });
    DrawEyes(m, At(0.14f, 0.025f, 0.312f).Yaw(21).Scale(0.78f));
    DrawHair(m, face);
    // A mask replaces nose, brows, cheeks, mouth, moustache and beard; `DrawMask` brings its own
    // brows, in ink whatever the hair colour.
    if (face.mask) {
        DrawMask(m, *face.mask);
    } else {
        DrawFeatures(m, face);
    }
    if (face.spectacles) {
        m.Mirrored([&] { m.Ring(kHayDark, 0.112f, 0.014f, At(0.125f, 0.025f, 0.35f).Pitch(90).Yaw(14), 10, 3); });
    }
    // Pushed back, so that the face shows from above.
    m.Group(At(0, 0.215f, -0.04f).Pitch(-13).Roll(face.mask ? 7 : -3), [&] { DrawHat(m, hat); });
}

}  // namespace art
