/*
 * Draws money, prizes and the upright tools out of simple solids. Each function adds to the
 * ModelBuilder it is given, and flat pieces are layered by making the smaller ones thicker or
 * setting them higher. The table at the end pairs the functions with their goods, mostly with a
 * low icon pitch since these things are known from the front, and Valuables() hands it to the
 * lookup in Goods.cpp.
 */
#include "art/goods/GoodsDrawings.h"

namespace art {
namespace {

constexpr Color kGoldLight = Rgb(0xFFD95A);
constexpr Color kGoldDark = Rgb(0xEE9F1C);

void Money(ModelBuilder& m) {
    m.Box(kMoney, {0.6f, 0.12f, 0.34f}, At(0, 0.06f, 0), 0.02f);
    m.Polygon(kMoneyLight, RoundedRectOutline({0.5f, 0.25f}, 0.03f, 2), At(0, 0.122f, 0));
    // The layers climb in small steps that must keep their order: the bundle's top at 0.12, the
    // print at 0.122, the spots at 0.125 and this band at 0.129.
    m.Box(kCream, {0.12f, 0.13f, 0.35f}, At(0, 0.064f, 0), 0);
    m.Mirrored([&] { m.Polygon(kMoney, EllipseOutline(Vec2(0.055f), 6), At(0.155f, 0.125f, 0)); });
}

void Coin(ModelBuilder& m) {
    m.Group(At(0, 0.22f, 0), [&] {
        m.Cylinder(kGold, 0.22f, 0.08f, At().Pitch(90), 12);
        // Smaller but thicker than the coin, 0.086 against 0.08, and the star is thicker still, so
        // one solid each shows on both faces.
        m.Cylinder(kGoldDark, 0.165f, 0.086f, At().Pitch(90), 12);
        m.Extrude(kGoldLight, StarOutline(0.135f, 0.065f), 0.11f);
    });
}

void GoldenNugget(ModelBuilder& m) {
    m.Rock(kGold, {0.28f, 0.24f, 0.24f}, At(0, 0.2f, 0).Pitch(17).Yaw(23).Roll(11));
    m.Rock(kGoldLight, Vec3(0.155f), At(0.21f, 0.13f, -0.12f).Pitch(57).Roll(23));
    m.Rock(kGoldDark, Vec3(0.125f), At(-0.23f, 0.11f, -0.1f).Pitch(29).Yaw(57));
}

void Ticket(ModelBuilder& m) {
    const Outline stub{{-0.32f, 0.19f}, {0.32f, 0.19f},   {0.32f, 0.06f},   {0.26f, 0},  {0.32f, -0.06f},
                       {0.32f, -0.19f}, {-0.32f, -0.19f}, {-0.32f, -0.06f}, {-0.26f, 0}, {-0.32f, 0.06f}};
    // The roll is about the ticket's middle, so the lift of 0.27 must leave room for the corner
    // that swings down.
    m.Group(At(0, 0.27f, 0).Roll(14), [&] {
        m.Extrude(kRed, stub, 0.03f, At(), 0.012f);
        m.Extrude(kCream, RoundedRectOutline({0.42f, 0.28f}, 0.04f, 2), 0.062f);
        m.Extrude(kRed, StarOutline(0.115f, 0.055f), 0.072f);
    });
}

void Badge(ModelBuilder& m) {
    m.Group(At(0, 0.33f, 0), [&] {
        m.Extrude(kGold, StarOutline(0.27f, 0.145f), 0.04f, At(), 0.018f);
        m.Cylinder(kGoldDark, 0.1f, 0.1f, At().Pitch(90));
        // Around goes round the y axis, so the group is pitched by -90 to stand the circle up in
        // the plane of the star. Its +z then points up, and the balls sit just past the star's
        // outer radius of 0.27.
        m.Group(At().Pitch(-90), [&] { m.Around(5, [&](int) { m.Sphere(kGoldLight, 0.05f, At(0, 0, 0.29f), 5); }); });
    });
}

void Shovel(ModelBuilder& m) {
    m.Extrude(kSteel, {{0, 0.02f}, {0.17f, 0.14f}, {0.19f, 0.42f}, {-0.19f, 0.42f}, {-0.17f, 0.14f}}, 0.02f, At(),
              0.018f);
    m.TaperedRod(kIron, {0, 0.22f, 0}, {0, 0.52f, 0}, 0.035f, 0.06f);
    m.Rod(kWoodWarm, {0, 0.5f, 0}, {0, 1.03f, 0}, 0.045f);
    // The ring's lowest point, about 1.01, overlaps the handle's end at 1.03.
    m.Ring(kRed, 0.1f, 0.038f, At(0, 1.11f, 0).Pitch(90), 6, 4);
}

void Pen(ModelBuilder& m) {
    m.TaperedRod(kGold, {-0.3f, 0, 0}, {-0.2f, 0.24f, 0}, 0.015f, 0.06f);
    m.TaperedRod(kCream, {-0.2f, 0.24f, 0}, {0.22f, 1.05f, 0}, 0.05f, 0.025f);
    m.Extrude(kRed, {{-0.13f, 0.38f}, {0.17f, 0.5f}, {0.34f, 0.85f}, {0.3f, 1.2f}, {0, 1}, {-0.18f, 0.7f}}, 0.02f, At(),
              0.012f);
}

void Lasso(ModelBuilder& m) {
    for (int i = 0; i < 3; ++i) {
        const float turn = float(i - 1);
        // Each coil is 0.05 wider than the last but its centre rises by only 0.04, so the bottoms
        // stay close together, at 0.33, 0.32 and 0.31, where the wooden knot holds them.
        m.Ring(i == 1 ? kHay : kHayDark, 0.3f + turn * 0.05f, 0.036f,
               At(turn * 0.02f, 0.62f + turn * 0.04f, turn * 0.03f).Pitch(90), 14, 4);
    }
    m.Box(kWood, {0.15f, 0.15f, 0.15f}, At(0, 0.31f, 0), 0.04f);
    m.Tube(kHay, {{0, 0.3f, 0}, {0.04f, 0.12f, 0}, {0.2f, 0.05f, 0}, {0.36f, 0.1f, 0}}, 0.036f, 6, 4);
}

void Pickaxe(ModelBuilder& m) {
    m.TaperedRod(kWoodWarm, kZero, {0, 1.1f, 0}, 0.055f, 0.045f);
    m.Mirrored([&] {
        m.TaperedTube(kSteel, {{0, 0.99f, 0}, {0.26f, 0.95f, 0}, {0.48f, 0.78f, 0}}, 0.1f, 0.012f, 4, 4);
    });
    // Covers the middle, where the two mirrored arms of the head meet.
    m.Box(kIron, {0.17f, 0.22f, 0.2f}, At(0, 0.98f, 0));
}

void FishingRod(ModelBuilder& m) {
    constexpr Vec3 kTip{0.3f, 1.2f, 0};
    m.TaperedTube(kWoodWarm, {{-0.25f, 0.05f, 0}, {-0.09f, 0.72f, 0}, kTip}, 0.05f, 0.022f, 5, 5);
    m.Rod(kWoodDark, {-0.26f, 0, 0}, {-0.21f, 0.26f, 0}, 0.062f);
    m.Cylinder(kSteel, 0.1f, 0.1f, At(-0.09f, 0.33f, 0).Pitch(90), 8);
    m.Rod(kMilk, kTip, {0.3f, 0.6f, 0}, 0.012f, 3);
    // Two domes back to back make the float in two colours. Its top, at 0.64, hides the end of the
    // line at 0.6.
    m.Dome(kRed, Vec3(0.09f), At(0.3f, 0.55f, 0));
    m.Dome(kMilk, Vec3(0.09f), At(0.3f, 0.55f, 0).Roll(180));
}

constexpr GoodDrawing kDrawings[] = {
    {Good::Money, Money, 48},  {Good::Coin, Coin, 8},       {Good::GoldenNugget, GoldenNugget},
    {Good::Ticket, Ticket, 8}, {Good::Badge, Badge, 8},     {Good::Shovel, Shovel, 8},
    {Good::Lasso, Lasso, 8},   {Good::Pickaxe, Pickaxe, 8}, {Good::FishingRod, FishingRod, 8},
    {Good::Pen, Pen, 8},
};

}  // namespace

std::span<const GoodDrawing> Valuables() {
    return kDrawings;
}

}  // namespace art
