/*
 * Draws the hats as profiles of radius and height turned about the y axis, coloured from `Hat`
 * apart from the gold star and the daisy. `DrawHat` picks one routine by style. They all draw
 * about the same origin, near the middle of the brim, so a caller places every style alike.
 */
#include "art/people/Outfit.h"
#include "engine/model/ModelBuilder.h"

namespace art {
namespace {

constexpr LatheStyle kCrown{.sides = 12};
constexpr LatheStyle kBrim{.sides = 16};

void DrawBand(ModelBuilder& m, Color color, float radius, const Place& place = {}) {
    // The last point turns in by 0.03 to close the gap at the top. On the Stetson, with radius
    // 0.312, it ends at 0.282, inside a crown of about 0.292 at that height.
    m.Lathe(color, {{radius + 0.008f, 0.02f}, {radius, 0.125f}, {radius - 0.03f, 0.13f}}, place, kCrown);
}

void DrawStetson(ModelBuilder& m, const Hat& hat) {
    m.Lathe(hat.felt,
            {{0.2f, -0.025f}, {0.44f, -0.025f}, {0.59f, -0.02f}, {0.595f, 0.025f}, {0.45f, 0.025f}, {0.28f, 0.03f}},
            At().Scale(1, 1, 0.92f), {.sides = 18, .curl = 0.85f});
    const Place oval = At().Scale(0.95f, 1, 1.04f);
    // The profile climbs to 0.355 and sinks to 0.28 at the centre, which makes the dent. The band
    // needs the same `oval`, or it would cut the crown at the front.
    m.Lathe(hat.felt, {{0.31f, 0}, {0.27f, 0.29f}, {0.215f, 0.355f}, {0.13f, 0.34f}, {0, 0.28f}}, oval, kCrown);
    DrawBand(m, hat.band, 0.312f, oval);
}

void DrawStarStetson(ModelBuilder& m, const Hat& hat) {
    m.Group(At().Scale(1.12f, 1, 1.08f), [&] {
        DrawStetson(m, hat);
        m.Extrude(kGold, StarOutline(0.095f, 0.046f), 0.03f, At(0, 0.115f, 0.335f));
    });
}

void DrawStrawHat(ModelBuilder& m, const Hat& hat) {
    m.Lathe(hat.felt, {{0.2f, -0.02f}, {0.55f, -0.07f}, {0.56f, -0.025f}, {0.28f, 0.05f}}, At(), kBrim);
    m.Lathe(hat.felt, {{0.3f, 0.03f}, {0.27f, 0.2f}, {0.18f, 0.3f}, {0, 0.32f}}, At(), kCrown);
    DrawBand(m, hat.band, 0.302f);
}

// Lies flat and faces up, so the caller has to tip it towards the viewer.
void DrawDaisy(ModelBuilder& m) {
    m.Around(5, [&](int) { m.Dome(kMilk, {0.05f, 0.035f, 0.06f}, At(0, 0, 0.07f), 5); });
    m.Dome(kGold, {0.05f, 0.06f, 0.05f}, At(), 6);
}

void DrawBonnet(ModelBuilder& m, const Hat& hat) {
    m.Lathe(hat.felt, {{0.2f, -0.02f}, {0.51f, -0.04f}, {0.52f, 0.005f}, {0.29f, 0.05f}}, At(), kBrim);
    m.Lathe(hat.felt, {{0.31f, 0.03f}, {0.3f, 0.17f}, {0.22f, 0.25f}, {0, 0.27f}}, At(), kCrown);
    DrawBand(m, hat.band, 0.315f);
    m.Group(At(-0.19f, 0.15f, 0.27f).Pitch(75).Yaw(-30), [&] { DrawDaisy(m); });
}

void DrawNarrowBrim(ModelBuilder& m, const Hat& hat) {
    m.Lathe(hat.felt, {{0.2f, -0.02f}, {0.44f, -0.02f}, {0.44f, 0.025f}, {0.26f, 0.03f}}, At(),
            {.sides = 16, .curl = 0.7f});
    DrawBand(m, hat.band, 0.308f);
}

void DrawBowler(ModelBuilder& m, const Hat& hat) {
    DrawNarrowBrim(m, hat);
    m.Lathe(hat.felt, {{0.3f, 0}, {0.3f, 0.15f}, {0.24f, 0.28f}, {0.12f, 0.34f}, {0, 0.35f}}, At(), kCrown);
}

void DrawTopHat(ModelBuilder& m, const Hat& hat) {
    DrawNarrowBrim(m, hat);
    m.Lathe(hat.felt, {{0.27f, 0}, {0.325f, 0.44f}, {0.295f, 0.47f}, {0, 0.47f}}, At(), kCrown);
}

void DrawSombrero(ModelBuilder& m, const Hat& hat) {
    // Broad, but not so broad that it hides the next one in a queue.
    m.Lathe(hat.felt, {{0.2f, -0.02f}, {0.46f, -0.03f}, {0.57f, 0.06f}}, At(), kBrim);
    // Starts and ends on the neighbouring rings' edge points; move them together or the brim
    // splits.
    m.Lathe(hat.band, {{0.57f, 0.06f}, {0.56f, 0.1f}, {0.48f, 0.04f}}, At(), kBrim);
    m.Lathe(hat.felt, {{0.48f, 0.04f}, {0.28f, 0.03f}}, At(), kBrim);
    m.Lathe(hat.felt, {{0.3f, 0.02f}, {0.19f, 0.38f}, {0.11f, 0.47f}, {0, 0.49f}}, At(), kCrown);
    m.Lathe(hat.band, {{0.315f, 0.03f}, {0.27f, 0.15f}}, At(), kCrown);
}

void DrawCap(ModelBuilder& m, const Hat& hat) {
    m.Lathe(hat.felt, {{0.33f, 0.03f}, {0.4f, 0.1f}, {0.35f, 0.19f}, {0.18f, 0.25f}, {0, 0.26f}}, At(0, 0, 0.02f),
            kCrown);
    m.Lathe(hat.band, {{0.35f, -0.06f}, {0.345f, 0.06f}}, At(0, 0, 0.02f), kCrown);
    m.Sphere(hat.band, {0.28f, 0.03f, 0.24f}, At(0, -0.01f, 0.3f).Pitch(6));
    m.Dome(hat.band, Vec3(0.05f), At(0, 0.25f, 0.02f), 6);
}

void DrawMobcap(ModelBuilder& m, const Hat& hat) {
    m.Lathe(hat.felt, {{0.3f, 0.03f}, {0.38f, 0.13f}, {0.35f, 0.24f}, {0.2f, 0.32f}, {0, 0.34f}}, At(), kCrown);
    m.Lathe(hat.band, {{0.35f, 0}, {0.345f, 0.08f}}, At(), kCrown);
    // Ten puffs at radius 0.35 stand about 0.22 apart and are 0.26 wide, so the frill has no gaps.
    m.Around(10, [&](int) { m.Sphere(hat.felt, {0.13f, 0.04f, 0.1f}, At(0, -0.01f, 0.35f).Pitch(15), 5); });
}

}  // namespace

void DrawHat(ModelBuilder& m, const Hat& hat) {
    // There is no default: a style without a case would draw no hat.
    switch (hat.style) {
        case HatStyle::Stetson: return DrawStetson(m, hat);
        case HatStyle::StarStetson: return DrawStarStetson(m, hat);
        case HatStyle::Straw: return DrawStrawHat(m, hat);
        case HatStyle::Bonnet: return DrawBonnet(m, hat);
        case HatStyle::Bowler: return DrawBowler(m, hat);
        case HatStyle::TopHat: return DrawTopHat(m, hat);
        case HatStyle::Sombrero: return DrawSombrero(m, hat);
        case HatStyle::Cap: return DrawCap(m, hat);
        case HatStyle::Mobcap: return DrawMobcap(m, hat);
    }
}

}  // namespace art
