/*
 * Draws the goods that are made, along with ores, bars and building stuff, out of simple solids.
 * Each function fills the ModelBuilder it is given, and details are laid slightly proud of the
 * body beneath so that their faces do not coincide. Ore and Bar take colours and so serve two
 * goods each, through small lambdas in the table. MadeGoods() hands the table to the lookup in
 * Goods.cpp, which picks a row by its Good.
 */
#include "art/goods/GoodsDrawings.h"

namespace art {
namespace {

constexpr Color kCopper = Rgb(0xE0793C);
constexpr Color kLeather = Rgb(0xB85E28);

void PumpkinPie(ModelBuilder& m) {
    m.Lathe(kSteel, {{0.23f, 0}, {0.3f, 0.12f}});
    m.Lathe(kOrangeDark, {{0.28f, 0.14f}, {0.16f, 0.185f}, {0, 0.195f}});
    m.Ring(Rgb(0xF3C27A), 0.285f, 0.05f, At(0, 0.14f, 0), 12, 4);
    // Two sets of three strips, a quarter turn apart, make the lattice.
    for (const float yaw : {25.f, 115.f}) {
        m.Group(At().Yaw(yaw), [&] {
            for (const float z : {-0.13f, 0.f, 0.13f}) {
                // The outer strips are shorter to stay within the round crust: at z = 0.13 a
                // circle of radius 0.285 is only about 0.254 wide each way. Comparing with 0 is
                // exact here because z comes straight from the list.
                const float half = z == 0 ? 0.28f : 0.245f;
                const float top = z == 0 ? 0.215f : 0.203f;
                // The tiny lift from yaw, 0.00075 for the first set and 0.00345 for the second,
                // keeps the tops of crossing strips out of one plane.
                m.Extrude(Rgb(0xFADB9E), {{-half, 0.15f}, {half, 0.15f}, {0.12f, top}, {-0.12f, top}}, 0.055f,
                          At(0, yaw * 3e-5f, z));
            }
        });
    }
}

void Jeans(ModelBuilder& m) {
    constexpr Color kCloth = Rgb(0x3A68B8);
    const Outline trousers{{-0.2f, 0.28f}, {0.2f, 0.28f},    {0.27f, -0.26f}, {0.06f, -0.26f},
                           {0, 0.05f},     {-0.06f, -0.26f}, {-0.27f, -0.26f}};
    // Pitch(90) lays the trousers flat with the waist towards +z and the legs towards -z, so the
    // belt belongs at z = 0.24 and the cuffs at -0.26.
    m.Extrude(kCloth, trousers, 0.13f, At(0, 0.09f, 0).Pitch(90), 0.02f);
    m.Box(kWoodDark, {0.47f, 0.19f, 0.08f}, At(0, 0.095f, 0.24f), 0);
    m.Box(kGold, {0.12f, 0.04f, 0.11f}, At(0, 0.19f, 0.24f), 0);
    m.Mirrored([&] {
        // Centred at x = 0.165, the middle of a leg that runs from 0.06 to 0.27 at its hem.
        m.Box(Rgb(0x9CC4E4), {0.27f, 0.19f, 0.09f}, At(0.165f, 0.095f, -0.26f), 0.025f);
        m.Polygon(kBlueLight, {{0.08f, 0.17f}, {0.19f, 0.17f}, {0.2f, 0.07f}, {0.13f, 0.09f}}, At(0, 0.178f, 0));
    });
}

void Hat(ModelBuilder& m) {
    // Only the brim is squeezed in z and curled. The crown stays round and starts wider and lower
    // than the brim's inner edge, which hides the join.
    m.Lathe(kLeather, {{0, 0}, {0.22f, 0}, {0.36f, 0.015f}, {0.35f, 0.045f}, {0.17f, 0.045f}}, At().Scale(1, 1, 0.88f),
            {.sides = 12, .curl = 2.6f});
    m.Lathe(kLeather, {{0.19f, 0.03f}, {0.165f, 0.27f}, {0.11f, 0.32f}, {0, 0.27f}});
    // Follows the crown's slope a little outside it: 0.197 against about 0.188 at the lower edge.
    m.Lathe(kCream, {{0.197f, 0.05f}, {0.186f, 0.13f}});
}

void IndianHat(ModelBuilder& m) {
    const Outline feather{{0, 0}, {0.065f, 0.2f}, {0.06f, 0.33f}, {-0.06f, 0.33f}, {-0.065f, 0.2f}};
    m.Cylinder(kTeal, 0.22f, 0.14f, At(0, 0.07f, 0));
    m.Extrude(kGold, StarOutline(0.08f, 0.055f, 2), 0.04f, At(0, 0.08f, -0.22f));
    for (int i = -3; i <= 3; ++i) {
        // Fans out seven feathers. The middle one stands upright and foremost at z = -0.14; since
        // z grows with i squared, the outermost, at x = 0.135 either way and rolled by 45 degrees,
        // sit back at z = 0.04.
        m.Group(At(float(i) * 0.045f, 0.1f, float(i * i) * 0.02f - 0.14f).Roll(float(i) * -15).Pitch(18), [&] {
            m.Extrude(kMilk, feather, 0.03f);
            // For a negative odd i the remainder is -1, which still counts as true, so the colours
            // alternate on both sides.
            m.Extrude(i % 2 ? kOrange : kRed, {{-0.06f, 0.33f}, {0.06f, 0.33f}, {0, 0.47f}}, 0.03f);
        });
    }
}

void Boots(ModelBuilder& m) {
    const Outline boot{{0.17f, 0.46f},  {-0.03f, 0.46f}, {-0.01f, 0.21f}, {-0.2f, 0.14f},
                       {-0.24f, 0.07f}, {0.16f, 0.07f},  {0.14f, 0.24f}};
    for (const float side : kSides) {
        // Shifts the boots in x as well as z, so the far one is not hidden behind the near one.
        m.Group(At(side * 0.06f, 0, side * 0.12f), [&] {
            m.Extrude(kLeather, boot, 0.12f, At(), 0.025f);
            m.Box(kInk, {0.14f, 0.06f, 0.17f}, At(0.11f, 0.03f, 0), 0);
            m.Box(kInk, {0.24f, 0.05f, 0.17f}, At(-0.14f, 0.025f, 0), 0);
            m.Box(kCream, {0.27f, 0.07f, 0.19f}, At(0.07f, 0.46f, 0), 0);
        });
    }
    // Outside the loop, so only the boot nearer -z has a star. It is centred on the shaft: 0.01 is
    // the boot's shift of -0.06 plus 0.07.
    m.Extrude(kGold, StarOutline(0.06f, 0.03f), 0.02f, At(0.01f, 0.32f, -0.21f));
}

void FlourBag(ModelBuilder& m) {
    // The profile pinches in to 0.08 at y = 0.42, where the red tie goes round, and flares again
    // to an open mouth that the cone below fills.
    m.Lathe(kCream, {{0.19f, 0}, {0.26f, 0.1f}, {0.24f, 0.3f}, {0.08f, 0.42f}, {0.16f, 0.53f}},
            At().Scale(1.05f, 1, 0.9f));
    m.Cone(kHay, 0.145f, 0, 0.06f, At(0, 0.55f, 0), 7);
    m.Cylinder(kRed, 0.11f, 0.05f, At(0, 0.42f, 0), 7);
    // At this height the sack's front is at about 0.249 * 0.9 = 0.224, so the ear of grain is half
    // sunk into it.
    m.Sphere(kGold, {0.06f, 0.12f, 0.03f}, At(0, 0.21f, -0.225f), 6);
    m.Mirrored([&] { m.Sphere(kLeaf, {0.035f, 0.09f, 0.03f}, At(0.06f, 0.15f, -0.225f).Roll(-28), 4); });
}

void TobaccoBox(ModelBuilder& m) {
    m.Box(kRedDark, {0.58f, 0.22f, 0.42f}, At(0, 0.11f, 0), 0.025f);
    m.Box(kGold, {0.6f, 0.045f, 0.44f}, At(0, 0.19f, 0), 0);
    // As deep as the gold band, 0.44, but it ends at y = 0.14, below the band's lower edge, so
    // their faces never overlap.
    m.Box(kCream, {0.24f, 0.1f, 0.44f}, At(0, 0.09f, 0), 0);
    for (const float z : {-0.125f, 0.f, 0.125f}) {
        // The rolls reach down to 0.19 while the box's top is at 0.22, so they lie partly sunk in
        // it.
        m.Rod(kWood, {-0.25f, 0.25f, z}, {0.25f, 0.25f, z}, 0.06f);
        m.Rod(kCream, {0.06f, 0.25f, z}, {0.14f, 0.25f, z}, 0.066f);
    }
}

void Oil(ModelBuilder& m) {
    m.Lathe(kGold, {{0.15f, 0}, {0.185f, 0.06f}, {0.185f, 0.27f}, {0.07f, 0.39f}, {0.07f, 0.49f}, {0, 0.49f}});
    m.Lathe(kLeaf, {{0.19f, 0.09f}, {0.19f, 0.24f}});
    m.Extrude(kCream, StarOutline(0.07f, 0.045f, 7), 0.02f, At(0, 0.165f, -0.19f));
    // Starts at 0.48, just inside the neck that ends at 0.49, so no gap shows.
    m.Cone(kWood, 0.05f, 0.07f, 0.1f, At(0, 0.53f, 0), 6);
}

void Medicine(ModelBuilder& m) {
    m.Box(kTealLight, {0.38f, 0.38f, 0.28f}, At(0, 0.19f, 0), 0.08f);
    m.Cylinder(kTealLight, 0.08f, 0.1f, At(0, 0.41f, 0), 7);
    m.Cylinder(kWoodLight, 0.1f, 0.09f, At(0, 0.49f, 0), 7);
    m.Box(kMilk, {0.24f, 0.23f, 0.29f}, At(0, 0.19f, 0), 0);
    m.Sphere(kLeaf, {0.06f, 0.1f, 0.16f}, At(0, 0.19f, 0).Roll(-30), 6);
    // The leaf above passes through the whole bottle, but only its narrow end clears the label, so
    // this flat one gives the front a leaf of full size.
    m.Sphere(kLeaf, {0.055f, 0.1f, 0.015f}, At(0, 0.19f, -0.15f).Roll(-30), 6);
}

void Amulet(ModelBuilder& m) {
    m.Group(At(0, 0.24f, 0).Pitch(38), [&] {
        m.Ring(kWoodDark, 0.17f, 0.025f, At(0, 0.19f, 0.02f).Pitch(90), 9, 3);
        m.Cylinder(kGold, 0.17f, 0.07f, At(0, -0.02f, 0).Pitch(90));
        // Set towards -z so that the stone stands well out of the disc's face, which the group's
        // pitch turns upwards.
        m.Rock(kTealLight, {0.12f, 0.12f, 0.08f}, At(0, -0.02f, -0.03f));
        m.Mirrored([&] {
            m.TaperedTube(kMilk, {{0.16f, 0.12f, 0}, {0.27f, 0, 0}, {0.26f, -0.17f, 0}}, 0.05f, 0.008f, 3, 4);
        });
    });
}

void Gun(ModelBuilder& m) {
    m.Rod(kSteel, {-0.38f, 0.33f, 0}, {0, 0.33f, 0}, 0.048f);
    // With a radius of 0.1 the drum bulges from both sides of the frame, which is only 0.08 thick.
    m.Rod(kIron, {-0.08f, 0.3f, 0}, {0.1f, 0.3f, 0}, 0.1f);
    m.Extrude(kSteel, {{-0.1f, 0.21f}, {0.18f, 0.19f}, {0.18f, 0.36f}, {0.24f, 0.45f}, {0.11f, 0.39f}, {-0.1f, 0.39f}},
              0.08f);
    m.Extrude(kLeather, {{0.1f, 0.22f}, {0.18f, 0.02f}, {0.33f, 0.02f}, {0.29f, 0.2f}, {0.19f, 0.3f}}, 0.09f, At(),
              0.02f);
    m.Ring(kGold, 0.06f, 0.018f, At(0.05f, 0.16f, 0).Pitch(90), 6, 3);
    m.Box(kGold, {0.04f, 0.06f, 0.025f}, At(-0.34f, 0.39f, 0), 0);
}

void Pot(ModelBuilder& m) {
    m.Lathe(kCopper, {{0.17f, 0}, {0.26f, 0.09f}, {0.26f, 0.25f}, {0.22f, 0.32f}});
    // Begins just below the pot's rim and flares past it to 0.27, so the lid covers the opening.
    m.Lathe(Rgb(0xF2A066), {{0.22f, 0.3f}, {0.27f, 0.33f}, {0.15f, 0.39f}, {0, 0.41f}});
    m.Sphere(kCoal, 0.055f, At(0, 0.44f, 0), 5);
    m.Mirrored([&] { m.Ring(kCoal, 0.07f, 0.025f, At(0.28f, 0.23f, 0), 5, 3); });
}

void WoodenPlank(ModelBuilder& m) {
    m.Box(kWoodLight, {1, 0.14f, 0.36f}, At(0, 0.07f, 0), 0.025f);
    // The grain strips are 0.005 taller than the plank about the same middle, so they show by
    // 0.0025 on top.
    m.Box(kWoodWarm, {0.5f, 0.145f, 0.02f}, At(-0.1f, 0.07f, 0.07f), 0);
    m.Box(kWoodWarm, {0.4f, 0.145f, 0.02f}, At(0.16f, 0.07f, -0.07f), 0);
    m.Mirrored([&] { m.Cylinder(kIron, 0.028f, 0.02f, At(0.42f, 0.145f, 0), 5); });
}

void PlankBundle(ModelBuilder& m) {
    for (int i = 0; i < 3; ++i) {
        // Pushes the middle board out to one side so that the three ends can be told apart.
        const float shift = i == 1 ? 0.04f : -0.02f;
        m.Box(i == 1 ? kWoodWarm : kWoodLight, {0.9f, 0.1f, 0.38f}, At(shift, 0.05f + float(i) * 0.1f, 0), 0.02f);
    }
    m.Mirrored([&] { m.Box(kIron, {0.06f, 0.31f, 0.4f}, At(0.24f, 0.155f, 0), 0); });
}

void Brick(ModelBuilder& m) {
    // The mortar shows wherever the bricks leave a gap: the lower course ends at 0.16 and the
    // upper starts at 0.2.
    m.Box(kCream, {0.62f, 0.33f, 0.35f}, At(0, 0.18f, 0), 0);
    for (const float side : kSides) m.Box(Rgb(0xCF5A40), {0.3f, 0.16f, 0.38f}, At(side * 0.175f, 0.28f, 0), 0.015f);
    // One wide brick between two narrow ones staggers the joints against the course above, and
    // both courses still end at x = 0.325 either way.
    for (const float x : {-0.25f, 0.f, 0.25f})
        m.Box(Rgb(0xB84A38), {x == 0 ? 0.27f : 0.15f, 0.16f, 0.38f}, At(x, 0.08f, 0), 0);
}

void Ore(ModelBuilder& m, Color stone, Color metal) {
    m.Rock(stone, {0.29f, 0.24f, 0.26f}, At(0, 0.21f, 0).Roll(20));
    m.Rock(Shade(stone, 0.85f), Vec3(0.14f), At(0.2f, 0.11f, -0.1f).Yaw(30));
    for (const Vec3& vein : {Vec3(-0.11f, 0.27f, -0.15f), Vec3(0.1f, 0.35f, -0.04f), Vec3(-0.12f, 0.32f, 0.1f),
                             Vec3(0.02f, 0.13f, -0.2f)}) {
        // Each lump takes two random numbers, for size and tilt, so the veins do not look alike.
        m.Rock(metal, Vec3(m.Rng().Range(0.08f, 0.12f)), At(vein).Pitch(m.Rng().Range(0.f, 90.f)));
    }
}

void Bar(ModelBuilder& m, Color metal) {
    m.Prism(Shade(metal, 0.9f), metal, RoundedRectOutline({0.68f, 0.36f}, 0.04f, 2), 0.2f, At(), 0.78f);
    m.Polygon(Shade(metal, 0.8f), RoundedRectOutline({0.3f, 0.12f}, 0.04f, 2), At(0, 0.204f, 0));
}

// Lambdas that capture nothing turn into the plain function pointer that GoodDrawing holds; one
// with a capture would not compile here.
constexpr GoodDrawing kDrawings[] = {
    {Good::PumpkinPie, PumpkinPie, 42},
    {Good::Jeans, Jeans, 65},
    {Good::Hat, Hat},
    {Good::IndianHat, IndianHat, 12},
    {Good::Boots, Boots, 14},
    {Good::FlourBag, FlourBag},
    {Good::TobaccoBox, TobaccoBox, 35},
    {Good::Oil, Oil},
    {Good::Medicine, Medicine},
    {Good::Amulet, Amulet, 35},
    {Good::Gun, Gun, 10},
    {Good::Pot, Pot},
    {Good::WoodenPlank, WoodenPlank, 45},
    {Good::Plank2, PlankBundle, 30},
    {Good::Brick, Brick, 30},
    {Good::MetalOre, [](ModelBuilder& m) { Ore(m, kIron, kSteel); }},
    {Good::CopperOre, [](ModelBuilder& m) { Ore(m, Rgb(0x7A6260), kCopper); }},
    {Good::MetalBar, [](ModelBuilder& m) { Bar(m, Rgb(0xAFBDCE)); }, 35},
    {Good::CopperBar, [](ModelBuilder& m) { Bar(m, kCopper); }, 35},
};

}  // namespace

std::span<const GoodDrawing> MadeGoods() {
    return kDrawings;
}

}  // namespace art
