/*
 * Draws the pieces of buildings and their furnishings out of boxes, lathed profiles and extruded
 * outlines. Most functions open a group at the given place and then work in local coordinates,
 * with y = 0 at the foot and the front towards -z; the larger ones call the smaller, as a room
 * does with walls and posts. Repeated pieces such as planks, shingles and stripes first get a
 * whole count for the length, then a width that fills it exactly. Random variation comes from the
 * builder's own generator.
 */
#include "art/buildings/BuildingKit.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Added to the slope's length, so it is measured along the roof and not level.
constexpr float kEaves = 0.45f;
// The x is the length of a row down the slope, the y the width of one shingle across it.
constexpr Vec2 kShingle{0.62f, 0.56f};
constexpr float kPlankWidth = 0.4f;

// Rounds to the nearest whole count but never below 1, because callers divide by it. A width of
// 3.9 in planks of 0.4 gives 10, each then 0.39 wide.
int CountAlong(float length, float each) {
    return std::max(1, int(std::lround(length / each)));
}

/// The middle of the i-th of `count` equal stretches of a length that is centred on zero.
float Slot(int i, int count, float length) {
    // Four slots in a length of 0.8 are centred at -0.3, -0.1, 0.1 and 0.3.
    return (float(i) + 0.5f) * length / float(count) - length / 2;
}

Color Weathered(ModelBuilder& m, Color color) {
    // The repeated entries weight the pick towards the plain colour.
    const Color shades[] = {color, color, color, Shade(color, 0.86f), Lerp(color, kWhite, 0.14f)};
    return m.Rng().Pick(shades);
}

/// Every other row starts with half a shingle, so that the joints do not line up.
void DrawShingleRow(ModelBuilder& m, Color color, float length, float width, bool staggered) {
    const int count = CountAlong(width, kShingle.y);
    const float each = width / float(count);
    // A staggered row needs one shingle more, and both its ends are cut to the roof's width. For a
    // width of 2.7 there are 5 of 0.54; staggered, 6 run from -0.27 to 2.97, and the outer two are
    // cut to half.
    for (int i = 0; i < count + staggered; ++i) {
        const float start = (float(i) - (staggered ? 0.5f : 0)) * each;
        const float from = std::max(start, 0.f);
        const float to = std::min(start + each, width);
        // The extra length reaches over the next row down, and the 0.025 leaves a joint between
        // neighbours.
        const Vec3 size{length + m.Rng().Range(0.08f, 0.16f), 0.09f, to - from - 0.025f};
        // Spans are counted from 0 to `width`, so half the width is taken off to centre them. The
        // roll lifts the lower end to lie over the next row.
        m.Box(Weathered(m, color), size, At(0, 0, (from + to - width) / 2).Roll(6), 0);
    }
}

}  // namespace

void DrawRoofSlope(ModelBuilder& m, Color color, Color trim, Vec2 size, const Place& place) {
    m.Group(place, [&] {
        // A darker deck under the shingles, which shows through their joints.
        m.Box(Shade(color, 0.7f), {size.x, 0.1f, size.y - 0.05f}, At(size.x / 2, 0, 0), 0);
        const int rows = CountAlong(size.x, kShingle.x);
        const float length = size.x / float(rows);
        for (int row = 0; row < rows; ++row) {
            m.Group(At((float(row) + 0.5f) * length, 0.11f, 0),
                    [&] { DrawShingleRow(m, color, length, size.y, row % 2); });
        }
        for (const float side : kSides)
            m.Box(trim, {size.x + 0.06f, 0.26f, 0.14f}, At(size.x / 2, 0.05f, side * (size.y / 2 + 0.03f)));
    });
}

void DrawGableRoof(ModelBuilder& m, const GableRoof& roof, const Place& place) {
    // With the default roof this is atan2(1.15, 1.95), about 30.5 degrees, and each slope is 2.26
    // + 0.45 = 2.71 long.
    const float slope = glm::degrees(std::atan2(roof.rise, roof.width / 2));
    const Vec2 size{std::hypot(roof.rise, roof.width / 2) + kEaves, roof.depth};
    m.Group(place, [&] {
        m.Mirrored([&] { DrawRoofSlope(m, roof.color, roof.trim, size, At(0, roof.rise + 0.08f, 0).Roll(-slope)); });
        // The ridge beam covers the line where the two slopes meet.
        m.Box(roof.trim, {0.3f, 0.24f, roof.depth + 0.26f}, At(0, roof.rise + 0.21f, 0), 0.06f);
    });
}

void DrawPlankWall(ModelBuilder& m, const PlankWall& wall, const Place& place) {
    const int count = CountAlong(wall.width, kPlankWidth);
    const float half = wall.width / float(count) / 2 - 0.012f;
    // The point of the wall's top edge at `x`. For a width of 3.9, a height of 2.15 and a gable of
    // 1.15 it is at 3.3 in the middle, 2.725 halfway out and 2.15 at the ends.
    const auto top = [&](float x) { return Vec2(x, wall.height + wall.gable * (1 - std::abs(x) / (wall.width / 2))); };
    m.Group(place, [&] {
        const float edge = wall.width / 2 - 0.02f;
        // A darker backing, thinner than the planks, which shows in the 0.024 gaps between them.
        m.Extrude(Shade(wall.color, 0.68f),
                  {{-edge, 0}, {edge, 0}, top(edge) * 0.99f, top(0) * 0.99f, top(-edge) * 0.99f}, 0.07f);
        for (int i = 0; i < count; ++i) {
            const float x = Slot(i, count, wall.width);
            const Color color = i % 2 ? wall.color : Shade(wall.color, 0.94f);
            m.Extrude(color, {{x - half, 0}, {x + half, 0}, top(x + half), top(x - half)}, 0.12f);
        }
    });
}

void DrawPlankRoom(ModelBuilder& m, const PlankWall& front, float depth, Color posts, const Place& place) {
    m.Group(place, [&] {
        for (const float side : kSides) {
            DrawPlankWall(m, front, At(0, 0, side * depth / 2));
            // Leaving out the gable gives the side walls level tops. The yaw turns their width
            // along z, so it is the room's depth.
            DrawPlankWall(m, {depth, front.height, front.color}, At(side * front.width / 2, 0, 0).Yaw(90));
            // Each pass draws the two posts at one end, so the room gets four in all.
            m.Mirrored([&] { DrawPost(m, front.height, At(front.width / 2, 0, side * depth / 2), posts); });
        }
    });
}

void DrawPlankFloor(ModelBuilder& m, Vec2 size, const Place& place) {
    const int count = CountAlong(size.x, kPlankWidth);
    m.Group(place, [&] {
        // The base stops 0.015 below the planks' tops and shows as dark lines in the gaps between
        // them.
        m.Box(kWoodDark, {size.x, kFloorHeight - 0.015f, size.y}, At(0, (kFloorHeight - 0.015f) / 2, 0), 0);
        for (int i = 0; i < count; ++i) {
            const Vec3 plank{size.x / float(count) - 0.04f, kFloorHeight, size.y + m.Rng().Range(0.03f, 0.14f)};
            m.Box(i % 3 == 1 ? kWoodWarm : kWoodLight, plank, At(Slot(i, count, size.x), kFloorHeight / 2, 0), 0);
        }
    });
}

void DrawPost(ModelBuilder& m, float height, const Place& place, Color color, float thickness) {
    m.Group(place, [&] { m.Box(color, {thickness, height, thickness}, At(0, height / 2, 0), thickness * 0.18f); });
}

void DrawDoor(ModelBuilder& m, Color color, const Place& place) {
    m.Group(place, [&] {
        // Frame, leaf and panels are 0.14, 0.18 and 0.2 thick about the same plane, so each stands
        // out from the one before and no two faces coincide.
        m.Box(kWoodDark, {1.1f, 1.85f, 0.14f}, At(0, 0.925f, 0));
        m.Box(color, {0.86f, 1.7f, 0.18f}, At(0, 0.86f, 0), 0);
        for (const float y : {0.48f, 1.25f}) m.Box(Shade(color, 0.82f), {0.52f, 0.55f, 0.2f}, At(0, y, 0), 0);
        m.Sphere(kGold, 0.06f, At(0.33f, 0.87f, -0.12f), 5);
    });
}

void DrawBarnDoor(ModelBuilder& m, Color color, Vec2 size, const Place& place) {
    // The angle of the diagonal from upright, 45 degrees for a square leaf. Rolled to either side,
    // the brace forms the cross.
    const float lean = glm::degrees(std::atan2(size.x, size.y));
    m.Group(place, [&] {
        m.Box(color, {size, 0.08f}, At(0, size.y / 2, 0), 0);
        for (const float side : kSides) {
            m.Box(kCream, {0.13f, size.y, 0.15f}, At(side * size.x / 2, size.y / 2, 0), 0);
            // The factor 1 + side is 0 or 2, which puts one rail at the bottom and the other at
            // the top.
            m.Box(kCream, {size.x + 0.13f, 0.13f, 0.15f}, At(0, (1 + side) * size.y / 2, 0), 0);
            m.Box(kCream, {0.11f, glm::length(size) - 0.1f, 0.13f}, At(0, size.y / 2, 0).Roll(side * lean), 0);
        }
    });
}

void DrawWindow(ModelBuilder& m, const Place& place) {
    m.Group(place, [&] {
        m.Box(kCream, {0.78f, 0.78f, 0.14f});
        m.Box(Rgb(0x7CC7DE), {0.58f, 0.58f, 0.16f}, At(), 0);
        // The same bar upright and lying down divides the pane into four.
        for (const float roll : {0.f, 90.f}) m.Box(kCream, {0.06f, 0.6f, 0.19f}, At().Roll(roll), 0);
        m.Box(kWoodDark, {0.9f, 0.16f, 0.24f}, At(0, -0.45f, -0.1f), 0);
        for (int i = 0; i < 4; ++i)
            m.Rock(i % 2 ? kLeaf : kPinkDark, Vec3(0.12f), At(Slot(i, 4, 0.8f), -0.32f, -0.15f));
    });
}

void DrawAwning(ModelBuilder& m, Color color, Vec2 size, const Place& place) {
    // Setting the lowest bit makes the count odd, so both outer stripes have the main colour: a
    // width of 2 gives 4, which becomes 5.
    const int count = CountAlong(size.x, 0.46f) | 1;
    const float half = size.x / float(count) / 2;
    const Outline scallop{
        {-half, 0},     {half, 0}, {half, -0.17f}, {half * 0.7f, -0.28f}, {0, -0.33f}, {-half * 0.7f, -0.28f},
        {-half, -0.17f}};
    m.Group(place, [&] {
        m.Group(At().Pitch(-16), [&] {
            for (int i = 0; i < count; ++i) {
                const Color stripe = i % 2 ? kCream : color;
                const float x = Slot(i, count, size.x);
                m.Box(stripe, {2 * half, 0.08f, size.y}, At(x, 0, 0), 0);
                // Each scallop is as wide as its stripe and hangs from the front edge. Its pitch
                // of 42 less the awning's 16 leaves it swung 26 degrees outwards.
                m.Extrude(stripe, scallop, 0.05f, At(x, 0.03f, 0.015f - size.y / 2).Pitch(42));
            }
        });
    });
}

void DrawChimney(ModelBuilder& m, float height, const Place& place, Color color) {
    constexpr LatheStyle kMasonry{.sides = 8, .faceted = true};
    m.Group(place, [&] {
        // The foot and shoulder grow with the height while the cap keeps its size. The profile
        // keeps rising only for heights above about 0.57, where 0.47 of the height meets the
        // height less 0.3.
        m.Lathe(color, {{0.85f, 0}, {0.85f, height * 0.25f}, {0.48f, height * 0.47f}, {0.4f, height - 0.3f}}, At(),
                kMasonry);
        m.Lathe(kCream, {{0.4f, height - 0.32f}, {0.54f, height - 0.26f}, {0.54f, height}, {0.34f, height}}, At(),
                kMasonry);
        // A dark disc just under the rim stands in for the open flue.
        m.Cylinder(kInk, 0.36f, 0.02f, At(0, height - 0.02f, 0), 8);
    });
}

void DrawEmblem(ModelBuilder& m, const Emblem& emblem, const Place& place) {
    constexpr float kPictureSize = 0.82f;
    constexpr float kReliefDepth = 0.26f;
    // The model is turned in a temporary one first, so that its bounds are measured as it will be
    // seen. `emblem.model` must be set, since it is dereferenced here.
    const ModelRef picture =
        BuildModel("Picture", [&](ModelBuilder& turned) { turned.Stamp(*emblem.model, At().Pitch(-emblem.pitch)); });
    const Bounds bounds = picture->ComputeBounds();
    // The larger of width and height becomes 0.82, and the depth is squeezed separately to 0.26. A
    // picture of 2 by 1 by 4 is scaled by 0.41, 0.41 and 0.065. The sizes are divisors, so a
    // picture needs some depth.
    const float scale = kPictureSize / std::max(bounds.Size().x, bounds.Size().y);
    m.Part(kEmblemPart, place, [&] {
        m.Cylinder(kWoodDark, 0.62f, 0.1f, At().Pitch(90), 16);
        m.Cylinder(emblem.backing, 0.53f, 0.12f, At(0, 0, -0.01f).Pitch(90), 16);
        // Puts the back of the relief at z = -0.08, just in front of the backing disc's face at
        // -0.07.
        m.Group(At(0, 0, -0.08f - kReliefDepth / 2).Scale(scale, scale, kReliefDepth / bounds.Size().z),
                [&] { m.Stamp(*picture, At(-bounds.Center())); });
    });
}

void DrawSignBoard(ModelBuilder& m, Vec2 size, const Place& place) {
    m.Part(kNameBoardPart, place, [&] {
        m.Box(kWoodDark, {size + 0.14f, 0.1f});
        // The cream face ends at z = -0.08, so lettering at 0.09 clears it by 0.01. The darker
        // board behind shows as a border of 0.07.
        m.Box(kCream, {size, 0.12f}, At(0, 0, -0.02f), 0);
    });
}

void DrawPallet(ModelBuilder& m, Vec2 size, const Place& place) {
    const int count = CountAlong(size.y, kPlankWidth);
    m.Group(place, [&] {
        m.Mirrored([&] { m.Box(kWoodDark, {0.2f, 0.1f, size.y + 0.06f}, At(size.x / 2 - 0.22f, 0.05f, 0), 0); });
        for (int i = 0; i < count; ++i) {
            const Vec3 board{size.x, 0.07f, size.y / float(count) - 0.04f};
            // Lowered by half a board, so that the tops are exactly at `kPalletHeight`; the
            // undersides sink 0.01 into the runners.
            m.Box(i % 2 ? kWood : Shade(kWood, 0.92f), board, At(0, kPalletHeight - 0.035f, Slot(i, count, size.y)), 0);
        }
    });
}

void DrawWheel(ModelBuilder& m, float radius, const Place& place, Color rim) {
    m.Group(place, [&] {
        m.Ring(rim, radius * 0.88f, radius * 0.13f, At().Roll(90), 12, 4);
        // Each bar spans the wheel, so four of them make eight spokes. They end at 0.85 of the
        // radius, within the rim.
        for (const float pitch : {0.f, 45.f, 90.f, 135.f})
            m.Box(kWoodLight, {0.05f, radius * 1.7f, radius * 0.12f}, At().Pitch(pitch), 0);
        m.Cylinder(kIron, radius * 0.2f, 0.16f, At().Roll(90), 6);
    });
}

void DrawLantern(ModelBuilder& m, const Place& place) {
    m.Group(place, [&] {
        m.Cone(Rgb(0xFFE58A), 0.08f, 0.11f, 0.22f, At(), 6);
        m.Cone(kCoal, 0.15f, 0, 0.13f, At(0, 0.17f, 0), 6);
        m.Cylinder(kCoal, 0.1f, 0.04f, At(0, -0.12f, 0), 6);
    });
}

void DrawBarrel(ModelBuilder& m, const Place& place) {
    m.Group(place, [&] {
        m.Lathe(kWood, {{0.28f, 0}, {0.35f, 0.25f}, {0.35f, 0.55f}, {0.28f, 0.8f}, {0.24f, 0.8f}}, At(),
                {.faceted = true});
        // The lid lies 0.015 below the rim, so the staves' edge stands up round it.
        m.Polygon(kWoodLight, EllipseOutline(Vec2(0.26f), 10), At(0, 0.785f, 0));
        // The hoops' radius is just over the 0.35 of the barrel's widest part, which keeps them
        // outside the wood.
        for (const float y : {0.2f, 0.53f}) m.Lathe(kIron, {{0.358f, y}, {0.358f, y + 0.07f}});
    });
}

void DrawCrate(ModelBuilder& m, const Place& place) {
    m.Group(place, [&] {
        m.Box(kWoodWarm, Vec3(0.66f), At(0, 0.33f, 0), 0);
        // One side is drawn and turned four times. It has a single corner post, because the next
        // turn supplies the other.
        m.Around(4, [&](int) {
            m.Box(kWoodLight, {0.12f, 0.72f, 0.12f}, At(0.31f, 0.36f, 0.31f), 0);
            for (const float y : {0.05f, 0.66f}) m.Box(kWoodLight, {0.6f, 0.1f, 0.1f}, At(0, y, 0.31f), 0);
            m.Box(kWoodLight, {0.74f, 0.09f, 0.04f}, At(0, 0.35f, 0.335f).Roll(45), 0);
        });
    });
}

void DrawBucket(ModelBuilder& m, Color contents, const Place& place) {
    m.Group(place, [&] {
        m.Lathe(kSteel, {{0.14f, 0}, {0.2f, 0.3f}, {0.17f, 0.3f}, {0.17f, 0.25f}}, At(), {.sides = 8});
        // Covers the open end of the inner wall, which stops at 0.25. The radius is slightly over
        // the wall's 0.17 so that no gap shows.
        m.Polygon(contents, EllipseOutline(Vec2(0.175f), 8), At(0, 0.26f, 0));
    });
}

}  // namespace art
