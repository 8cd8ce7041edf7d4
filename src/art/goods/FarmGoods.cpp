/*
 * Draws the goods of field, pasture and hunt out of simple solids. Each drawing function adds its
 * shapes to the ModelBuilder it is handed and keeps nothing itself; Egg and Bone are shared pieces
 * that other drawings call. The table at the end ties each Good to its function and, where the
 * default does not suit, to an icon pitch. FarmGoods() hands that table to the lookup in
 * Goods.cpp, which calls the function when a model is built.
 */
#include <cmath>

#include "art/goods/GoodsDrawings.h"

namespace art {
namespace {

constexpr Color kFat = Rgb(0xFBD9C4);

void Hay(ModelBuilder& m) {
    m.Box(kHay, {0.8f, 0.45f, 0.52f}, At(0, 0.225f, 0), 0.08f);
    m.Mirrored([&] {
        // The strap's outline, 0.55 by 0.47, is slightly larger than the bale's 0.52 by 0.45 end,
        // so it shows all the way round.
        m.Extrude(kRockDark, RoundedRectOutline({0.55f, 0.47f}, 0.09f, 2), 0.05f, At(0.2f, 0.23f, 0).Yaw(90));
    });
    for (int i = 0; i < 3; ++i) {
        // Gives x = -0.29, 0 and 0.29. The middle straw is set higher than its neighbours so that
        // the three do not line up.
        const float x = float(i - 1) * 0.29f;
        m.Box(kHayDark, {0.11f, 0.025f, 0.53f}, At(x, i == 1 ? 0.3f : 0.17f, 0), 0);
        // Lies at 0.453, just over the bale's top at 0.45; at the same height the two faces would
        // fight for the same pixels.
        m.Polygon(kHayDark, {{-0.06f, 0}, {0.06f, 0}, {0.06f, 0.025f}, {-0.06f, 0.025f}},
                  At(x, 0.453f, i == 1 ? 0.08f : -0.1f));
    }
}

void Milk(ModelBuilder& m) {
    m.Lathe(kMilk, {{0.2f, 0}, {0.215f, 0.04f}, {0.215f, 0.31f}, {0.185f, 0.37f}, {0.115f, 0.44f}});
    // At radius 0.221 the band clears the can's wall, 0.215, by 0.006.
    m.Lathe(kBlue, {{0.221f, 0.13f}, {0.221f, 0.21f}});
    m.Lathe(kBlue, {{0.115f, 0.43f}, {0.16f, 0.46f}, {0.155f, 0.52f}, {0.12f, 0.545f}});
    // The lid's profile stops at radius 0.12 and leaves a hole, which this disc closes.
    m.Polygon(kBlueLight, EllipseOutline(Vec2(0.13f), 10), At(0, 0.546f, 0));
    m.Mirrored([&] { m.Ring(kBlueDark, 0.055f, 0.022f, At(0.195f, 0.39f, 0).Pitch(90), 5, 3); });
}

void Wool(ModelBuilder& m) {
    constexpr float kRadius = 0.27f;
    // The turning is about the ball's middle, one radius up, so the ball touches the ground
    // however it is tilted.
    m.Group(At(0, kRadius, 0).Pitch(-25).Roll(35), [&] {
        m.Sphere(kMilk, kRadius, At(), 10);
        for (const float y : {-0.18f, -0.09f, 0.f, 0.09f, 0.18f}) {
            // Gives the ball's radius at a height, plus 0.004 to lift the strand off the surface.
            // At 0.18 that is sqrt(0.0729 - 0.0324) + 0.004, about 0.205. Heights must stay within
            // kRadius, or the root is of a negative number; the furthest used is 0.191.
            const auto strand = [&](float at) { return Vec2(std::sqrt(kRadius * kRadius - at * at) + 0.004f, at); };
            m.Lathe(Rgb(0xD9B9A0), {strand(y - 0.011f), strand(y + 0.011f)});
        }
        // Rolled by 90 degrees to cross the strands, and wide enough, 0.288 and more, to pass over
        // them.
        m.Lathe(kBlueLight, {{0.288f, -0.07f}, {0.3f, 0}, {0.288f, 0.07f}}, At().Roll(90));
    });
    m.Tube(kMilk, {{0.05f, 0.04f, -0.1f}, {0.22f, 0.03f, -0.2f}, {0.34f, 0.03f, -0.1f}}, 0.03f, 3, 4);
}

void Meat(ModelBuilder& m) {
    const Outline steak{{0.34f, 0},       {0.28f, 0.15f},   {0.12f, 0.23f},   {-0.08f, 0.21f}, {-0.25f, 0.13f},
                        {-0.31f, -0.02f}, {-0.22f, -0.15f}, {-0.06f, -0.16f}, {0.1f, -0.24f},  {0.27f, -0.17f}};
    // Extrude draws upright in (x, y); Pitch(90) lays the steak down with the outline's +y towards
    // +z. That matches how Prism reads the same outline below, so the red meat sits squarely
    // inside the fat.
    m.Extrude(kFat, steak, 0.12f, At(0, 0.09f, 0).Pitch(90), 0.028f);
    // Shrunk to 0.88 by 0.85 of the steak, which leaves a rim of fat in view.
    m.Prism(kRedDark, kRed, Scaled(steak, {0.88f, 0.85f}), 0.025f, At(0, 0.17f, 0));
    m.Cylinder(kMilk, 0.07f, 0.03f, At(0.11f, 0.2f, 0), 7);
    m.Polygon(kPink, EllipseOutline(Vec2(0.03f), 6), At(0.11f, 0.217f, 0));
    for (const float side : kSides) {
        m.Polygon(kPink, {{0.06f, -0.02f}, {0.06f, 0.02f}, {-0.19f, side * 0.08f}}, At(0, 0.198f, 0));
    }
}

/// Points along +y from the middle of its joint.
void Bone(ModelBuilder& m, float length, float radius) {
    m.Rod(kMilk, kZero, {0, length, 0}, radius, 5);
    // The two knobs overlap in the middle, as their radius, 1.45 times the bone's, is more than
    // their offset of one bone radius.
    m.Mirrored([&] { m.Sphere(kMilk, radius * 1.45f, At(radius, length, 0), 5); });
}

void SheepMeat(ModelBuilder& m) {
    m.Group(At(-0.06f, 0.2f, 0).Roll(-68), [&] {
        m.Lathe(Rgb(0xB8483A),
                {{0, -0.25f}, {0.14f, -0.21f}, {0.21f, -0.07f}, {0.17f, 0.08f}, {0.07f, 0.22f}, {0, 0.22f}}, At(),
                {.sides = 9});
        m.Cone(kFat, 0.105f, 0.07f, 0.07f, At(0, 0.205f, 0), 7);
        // The bone starts inside the meat, which ends at y = 0.22, so 0.17 of its 0.39 stands out.
        // The fat collar covers the place where it emerges.
        Bone(m, 0.39f, 0.042f);
    });
}

void PigMeat(ModelBuilder& m) {
    // Pitch(90) tips the ham over so that its cut end, at y = -0.2, faces -z.
    m.Group(At(0, 0.23f, 0).Pitch(90).Yaw(25), [&] {
        m.Lathe(Rgb(0xC9664A), {{0.22f, -0.2f}, {0.245f, -0.06f}, {0.2f, 0.12f}, {0.09f, 0.25f}, {0, 0.28f}});
        // The three discs of the cut shrink from fat to bone while each reaches further out, to
        // -0.215, -0.225 and -0.25, so the smaller ones stay visible as rings.
        m.Cylinder(kFat, 0.222f, 0.03f, At(0, -0.2f, 0));
        m.Cylinder(kPinkDark, 0.175f, 0.03f, At(0, -0.21f, 0));
        m.Cylinder(kMilk, 0.055f, 0.06f, At(0, -0.22f, 0), 6);
    });
}

void GobblerCarcass(ModelBuilder& m) {
    constexpr Color kRoast = Rgb(0xD5853A);
    m.Cone(kMilk, 0.26f, 0.33f, 0.05f, At(0, 0.025f, 0));
    m.Dome(kRoast, {0.27f, 0.3f, 0.21f}, At(-0.02f, 0.05f, 0), 9);
    // The legs lie to either side in z, which Mirrored, working across x, could not give.
    for (const float side : kSides) {
        m.Group(At(0.08f, 0.17f, side * 0.17f).Roll(-50), [&] {
            m.Sphere(Shade(kRoast, 0.88f), {0.095f, 0.14f, 0.085f}, At(), 6);
            m.Rod(kMilk, kZero, {0, 0.24f, 0}, 0.028f, 4);
            m.Sphere(kMilk, {0.055f, 0.04f, 0.04f}, At(0, 0.25f, 0), 5);
        });
    }
}

void Egg(ModelBuilder& m, Color shell, Color spots) {
    constexpr Vec3 kRadii{0.21f, 0.27f, 0.21f};
    const Place middle = At(0, kRadii.y, 0);
    m.Sphere(shell, kRadii, middle, 10);
    // Three of the six spots lean well towards -z, the side that is shown.
    for (const Vec3& direction : {Vec3(0.2f, 0.7f, -0.7f), Vec3(-0.6f, 0.1f, -0.8f), Vec3(0.6f, -0.1f, -0.8f),
                                  Vec3(-0.6f, 0.8f, 0), Vec3(0.9f, 0.5f, 0.3f), Vec3(-0.2f, 0.3f, 1)}) {
        // Takes the shell's own radii and middle, so a spot follows the curve of the egg. One
        // random size is drawn per spot, in list order.
        m.Patch(spots, kRadii, middle, direction, m.Rng().Range(10.f, 16.f), 0.02f, 6);
    }
}

void GobblerEgg(ModelBuilder& m) {
    Egg(m, kCream, kWoodLight);
}

void SnakeEgg(ModelBuilder& m) {
    Egg(m, Rgb(0xC8E8B0), kCactus);
}

// The fish looks towards -x, with its eyes at x = -0.22 and its tail fin reaching 0.42.
void Fish(ModelBuilder& m) {
    m.Sphere(kBlueLight, {0.3f, 0.18f, 0.12f}, At(-0.07f, 0.19f, 0));
    m.Sphere(kSteel, {0.24f, 0.11f, 0.11f}, At(-0.08f, 0.115f, 0), 6);
    m.Extrude(kOrange, {{0.15f, 0.19f}, {0.42f, 0.02f}, {0.35f, 0.19f}, {0.42f, 0.37f}}, 0.05f);
    m.Extrude(kOrange, {{-0.17f, 0.33f}, {0.12f, 0.29f}, {0.05f, 0.45f}}, 0.04f);
    for (const float side : kSides) {
        m.Sphere(kMilk, {0.052f, 0.052f, 0.03f}, At(-0.22f, 0.24f, side * 0.085f), 6);
        // The pupil reaches z = 0.131 against 0.115 for the white, so it pokes through.
        m.Sphere(kInk, 0.028f, At(-0.23f, 0.24f, side * 0.103f), 4);
    }
}

void BearHead(ModelBuilder& m) {
    constexpr Color kFur = Rgb(0x7B4D30);
    // Muzzle and nose are set ever further towards -z, reaching -0.3 and -0.325, so each shows in
    // front of the last.
    m.Sphere(kFur, {0.27f, 0.24f, 0.23f}, At(0, 0.24f, 0), 9);
    m.Sphere(kSkinTan, {0.125f, 0.095f, 0.1f}, At(0, 0.19f, -0.2f), 6);
    m.Sphere(kInk, {0.055f, 0.04f, 0.04f}, At(0, 0.24f, -0.285f), 4);
    m.Mirrored([&] {
        m.Sphere(kFur, {0.095f, 0.095f, 0.05f}, At(0.19f, 0.45f, 0), 6);
        m.Sphere(kSkinTan, {0.055f, 0.055f, 0.03f}, At(0.19f, 0.45f, -0.035f), 4);
        m.Sphere(kInk, 0.034f, At(0.11f, 0.33f, -0.185f), 4);
    });
}

void Pumpkin(ModelBuilder& m) {
    m.Around(6, [&](int i) {
        // The colours alternate, which closes neatly only for an even number of ribs: with an odd
        // one, two of the same colour would touch.
        m.Sphere(i % 2 ? kOrange : Rgb(0xFA922E), {0.16f, 0.22f, 0.18f}, At(0, 0.22f, 0.125f), 6);
    });
    m.TaperedRod(kLeaf, {0, 0.34f, 0}, {0.04f, 0.53f, 0}, 0.06f, 0.038f, 5);
    m.Sphere(kLeaf, {0.12f, 0.025f, 0.08f}, At(-0.1f, 0.445f, -0.04f).Yaw(-25), 4);
}

void Cotton(ModelBuilder& m) {
    m.Around(5, [&](int) {
        m.Cone(kWood, 0.1f, 0, 0.36f, At(0, 0.1f, 0.17f).Pitch(66), 3);
        m.Sphere(kMilk, 0.155f, At(0.085f, 0.24f, 0.115f), 6);
    });
    m.Sphere(kWhite, 0.16f, At(0, 0.36f, 0), 7);
}

void Corn(ModelBuilder& m) {
    constexpr float kGirths[] = {0.1f, 0.135f, 0.145f, 0.14f, 0.12f, 0.085f};
    m.Group(At(-0.28f, 0.11f, 0).Roll(-66), [&] {
        m.Cone(kOrange, 0.12f, 0.07f, 0.56f, At(0, 0.36f, 0), 7);
        float along = 0.12f;
        // The kernel rings are 0.1 tall and 0.1 apart, from 0.12 to 0.62, so they meet edge to
        // edge. The last ends at 0.67, just where the tip's cone begins. Another girth in the list
        // would need the core and tip moved as well.
        for (const float girth : kGirths) {
            m.Lathe(kGold, {{girth * 0.7f, -0.05f}, {girth, 0}, {girth * 0.7f, 0.05f}}, At(0, along, 0),
                    {.sides = 7, .faceted = true});
            along += 0.1f;
        }
        m.Cone(kGold, 0.062f, 0, 0.04f, At(0, 0.69f, 0), 7);
        m.Around(3, [&](int i) {
            m.Sphere(i ? kLeaf : kGrassDark, {0.11f, 0.24f, 0.045f}, At(0, 0.15f, 0.12f).Pitch(22), 5);
        });
    });
}

void Tobacco(ModelBuilder& m) {
    constexpr Color kLeaves[] = {Rgb(0x7C9A3C), Rgb(0xA9A040), Rgb(0x5E9045)};
    const Outline leaf{{0, 0}, {0.14f, 0.16f}, {0.15f, 0.34f}, {0, 0.6f}, {-0.15f, 0.34f}, {-0.14f, 0.16f}};
    for (int i = 0; i < 3; ++i) {
        // Stacks the leaves 0.07 apart, turned to 64, 116 and 90 degrees: the first two spread out
        // and the third lies on top between them. They share the stem end at x = -0.24, where the
        // binding goes.
        m.Group(At(-0.24f, 0.04f + float(i) * 0.07f, 0).Pitch(84).Yaw(i == 2 ? 90.f : 64.f + 52.f * float(i)), [&] {
            m.Extrude(kLeaves[i], leaf, 0.06f);
            m.Box(kBurlap, {0.025f, 0.58f, 0.07f}, At(0, 0.19f, 0), 0);
        });
    }
    m.Cylinder(kRedDark, 0.06f, 0.24f, At(-0.24f, 0.12f, 0), 6);
}

void Flower(ModelBuilder& m) {
    // Tilts the flower's face, which is at -z, upwards. The dark heart is moved to that side.
    m.Group(At(0, 0.24f, 0).Pitch(50), [&] {
        m.Extrude(kGold, StarOutline(0.34f, 0.21f, 11), 0.06f);
        m.Sphere(kWoodDark, {0.17f, 0.17f, 0.085f}, At(0, 0, -0.02f));
    });
    m.Rod(kLeaf, {0, 0, 0.12f}, {0, 0.22f, 0.03f}, 0.04f, 5);
    m.Mirrored([&] { m.Sphere(kLeaf, {0.17f, 0.035f, 0.1f}, At(0.19f, 0.05f, 0.06f).Roll(12), 5); });
}

// The third value is the icon's pitch in degrees, and a row without one gets GoodDrawing's
// default. The order of rows does not matter, since the lookup compares the good itself.
constexpr GoodDrawing kDrawings[] = {
    {Good::Hay, Hay},
    {Good::Milk, Milk},
    {Good::Wool, Wool},
    {Good::Meat, Meat, 55},
    {Good::SheepMeat, SheepMeat},
    {Good::PigMeat, PigMeat},
    {Good::GobblerCarcass, GobblerCarcass, 30},
    {Good::GobblerEgg, GobblerEgg},
    {Good::SnakeEgg, SnakeEgg},
    {Good::Fish, Fish, 12},
    {Good::BearHead, BearHead, 12},
    {Good::Pumpkin, Pumpkin},
    {Good::Cotton, Cotton},
    {Good::Corn, Corn},
    {Good::Tobacco, Tobacco, 60},
    {Good::Flower, Flower, 40},
};

}  // namespace

// The span only points into the constant table, which lives as long as the program.
std::span<const GoodDrawing> FarmGoods() {
    return kDrawings;
}

}  // namespace art
