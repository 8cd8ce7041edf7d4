/*
 * Draws the plants, stones and bones of the open land, each from a few coarse shapes handed to a
 * ModelBuilder. Small helpers for blades, flowers and tints serve several of the larger drawings,
 * which pass the palette's colours down to them. A table at the end ties each drawing to its Prop,
 * and callers reach it as a span. Variety comes from the builder's Rng, so adding, dropping or
 * reordering one draw shifts the draws that follow it in the same model. Positions are relative to
 * the prop's foot, with y up.
 */
#include "art/land/PropDrawings.h"

namespace art {
namespace {

/// Successive turns by this angle never line up, as with the leaves of a plant.
constexpr float kLeafAngle = 137.5f;

// Draws the yaw first, then the pitch. The yaw covers a full turn, while the pitch stays within 25
// degrees, so a squat shape keeps roughly its height.
Place Tumbled(ModelBuilder& m, float x, float y, float z) {
    return At(x, y, z).Yaw(m.Rng().Range(0.f, 360.f)).Pitch(m.Rng().Range(-25.f, 25.f));
}

// Keeps 83 percent of the leaf's colour and takes 17 percent from hay, so a lit clump still
// matches the plant it belongs to.
Color Sunlit(Color leaf) {
    return Lerp(leaf, kHay, 0.17f);
}

/// Three triangles: these come by the thousand.
void Blade(ModelBuilder& m, Color color, float radius, float length, const Place& place) {
    // The profile runs from the rim at the foot to radius 0 at the tip, which gives a spike with a
    // closed point and an open foot.
    m.Lathe(color, {{radius, 0}, {0, length}}, place, {.sides = 3});
}

void Blades(ModelBuilder& m, Color color, float length) {
    for (int i = 0; i < 5; ++i) {
        // The yaws come to 0, 137.5, 275, 52.5 and 190 degrees, so five blades spread around the
        // foot without a pattern. The pitch is at least 14 degrees, so each one leans outward from
        // the shared foot.
        const Place place = At().Yaw(float(i) * kLeafAngle).Pitch(m.Rng().Range(14.f, 40.f));
        // A length of 0.4 gives blades from 0.26 to 0.44 long.
        Blade(m, color, 0.07f, length * m.Rng().Range(0.65f, 1.1f), place);
    }
}

void Flowers(ModelBuilder& m, Color petals, Color stalks) {
    m.Around(3, [&](int) {
        // One height serves the stalk, the petals and the centre, so that the flower sits on its
        // stalk's tip.
        const float height = m.Rng().Range(0.14f, 0.26f);
        Blade(m, stalks, 0.035f, height, At(0, 0, 0.17f));
        m.Polygon(petals, EllipseOutline(Vec2(0.095f), 5), At(0, height, 0.17f));
        // Lifted 0.01 above the petals, as two flat shapes at the same height would flicker
        // through each other.
        m.Polygon(kGold, EllipseOutline(Vec2(0.04f), 4), At(0, height + 0.01f, 0.17f));
    });
}

void Pebbles(ModelBuilder& m, const LandPalette& land) {
    const Color colors[] = {land.rockLight, kStoneLight, land.dirt};
    const int count = m.Rng().Range(1, 4);
    for (int i = 0; i < count; ++i) {
        // The first pebble is the large one. The others are at most 0.09, always smaller than its
        // least size of 0.11.
        const float size = i == 0 ? m.Rng().Range(0.11f, 0.17f) : m.Rng().Range(0.06f, 0.09f);
        // With i at 0 both offsets vanish, so the large pebble lies at the origin. Later ones step
        // 0.18 along x and may stray further along z: up to 0.2 for the second, 0.4 for the third.
        const Place place = At(float(i) * 0.18f, 0, float(i) * m.Rng().Range(-0.2f, 0.2f));
        m.Dome(m.Rng().Pick(colors), Vec3(1.2f, 0.85f, 1) * size, place, 5);
    }
}

void Reeds(ModelBuilder& m, const LandPalette& land) {
    // The scale thickens the blades as well as lengthening them: 0.5 long and 0.07 wide at the
    // foot become 0.75 and 0.105, before the random factor.
    m.Group(At().Scale(1.5f), [&] { Blades(m, land.leaf, 0.5f); });
    m.Around(2, [&](int) {
        // The lean belongs to the group, so the seed head stays threaded on its stalk at any
        // angle.
        m.Group(At().Pitch(m.Rng().Range(6.f, 16.f)), [&] {
            Blade(m, land.leaf, 0.035f, 1.1f, At());
            // Centred at 0.8, it covers the stalk from 0.68 to 0.92 and lets the tip show above.
            m.Cylinder(kWood, 0.055f, 0.24f, At(0, 0.8f, 0), 4);
        });
    });
}

void Rock(ModelBuilder& m, const LandPalette& land) {
    m.Rock(land.rock, {0.66f, 0.55f, 0.6f}, Tumbled(m, 0, 0.25f, 0));
    m.Rock(land.rockLight, {0.36f, 0.3f, 0.34f}, Tumbled(m, 0.58f, 0.12f, -0.25f));
    m.Rock(land.rockDark, Vec3(0.22f), Tumbled(m, -0.5f, 0.08f, -0.4f));
}

void Bush(ModelBuilder& m, Color leaf) {
    m.Boulder(leaf, {0.52f, 0.44f, 0.52f}, Tumbled(m, 0, 0.3f, 0));
    m.Rock(Sunlit(leaf), Vec3(0.37f), Tumbled(m, 0.42f, 0.2f, -0.14f));
    m.Rock(Sunlit(leaf), Vec3(0.32f), Tumbled(m, -0.36f, 0.18f, -0.22f));
}

void Agave(ModelBuilder& m, const LandPalette&) {
    for (int i = 0; i < 11; ++i) {
        // The leaves open like a rosette: the first leans 8 degrees, the last 8 + 10 * 5.5 = 63,
        // while the length shrinks only from 0.8 to 0.68. The steady pitch depends on the index,
        // so this plant uses no random draws.
        const Place place = At().Yaw(float(i) * kLeafAngle).Pitch(8 + float(i) * 5.5f);
        Blade(m, i % 2 ? Rgb(0x5FAE8C) : Rgb(0x4B9A7C), 0.14f, 0.8f - float(i) * 0.012f, place);
    }
}

void PricklyPear(ModelBuilder& m, const LandPalette& land) {
    m.Sphere(kCactus, {0.27f, 0.34f, 0.11f}, At(0, 0.27f, 0), 7);
    for (const Place& pad : {At(-0.27f, 0.66f, 0).Roll(29), At(0.25f, 0.7f, 0).Roll(-29),
                             At(0.36f, 0.17f, -0.08f).Roll(-40).Scale(0.85f)}) {
        // The blossom is placed in the pad's own space, so it stays on the pad's upper edge
        // through each roll and through the third pad's smaller scale.
        m.Group(pad, [&] {
            m.Sphere(kCactusLight, {0.21f, 0.27f, 0.1f}, At(), 6);
            m.Sphere(land.blossom, 0.075f, At(0, 0.28f, 0), 4);
        });
    }
}

void BarrelCactus(ModelBuilder& m, const LandPalette& land) {
    for (const Place& place : {At(), At(0.45f, 0, -0.2f).Scale(0.6f)}) {
        m.Group(place, [&] {
            // The last point has radius 0 and closes the top at 0.55, just under the blossom at
            // 0.56. The second cactus is the same shape at 0.6, so about 0.33 high.
            m.Lathe(kCactusLight, {{0.24f, 0}, {0.34f, 0.22f}, {0.25f, 0.48f}, {0, 0.55f}}, At(),
                    {.sides = 8, .faceted = true});
            m.Sphere(land.blossom, {0.13f, 0.08f, 0.13f}, At(0, 0.56f, 0), 4);
        });
    }
}

void Saguaro(ModelBuilder& m, const LandPalette& land) {
    // Makes a column with a rounded top, whose shoulder begins one radius below the tip. A radius
    // of 0.28 and a height of 2 put the widest ring at 1.72, the next at 1.916 and the tip at 2.
    // The height must exceed the radius, or the shoulder would fall below the foot.
    const auto limb = [&](float radius, float height, const Place& place) {
        m.Lathe(kCactus,
                {{radius * 0.92f, 0}, {radius, height - radius}, {radius * 0.7f, height - radius * 0.3f}, {0, height}},
                place, {.sides = 8, .faceted = true});
    };
    const float height = m.Rng().Range(2.f, 2.5f);
    limb(0.28f, height, At());
    m.Mirrored([&] {
        const float y = m.Rng().Range(0.65f, 1.2f);
        // The elbow ends at y + 0.35 while the upright arm starts at y + 0.25, so they overlap by
        // 0.1 and hide the joint. Both use the same y and must move together.
        m.Tube(kCactus, {{0.1f, y, 0}, {0.48f, y + 0.04f, 0}, {0.62f, y + 0.35f, 0}}, 0.165f, 3, 6);
        limb(0.18f, 0.6f, At(0.62f, y + 0.25f, 0));
    });
    m.Sphere(land.blossom, {0.12f, 0.09f, 0.12f}, At(0.04f, height, -0.03f), 5);
    // Ten spines climb from 0.35 to 1.7. The shortest trunk, 2 high, stays straight up to 1.72, so
    // even the top spine sits on its side. Each foot is at 0.25, inside the trunk's radius of
    // 0.28, and the pitch of 80 points it outward.
    for (int i = 0; i < 10; ++i) {
        m.Group(At().Yaw(float(i) * kLeafAngle),
                [&] { Blade(m, kCream, 0.03f, 0.1f, At(0, 0.35f + float(i) * 0.15f, 0.25f).Pitch(80)); });
    }
}

void Sunflowers(ModelBuilder& m, const LandPalette& land) {
    for (const Vec3& head : {Vec3(-0.3f, 0.7f, 0), Vec3(0.05f, 1.05f, 0.2f), Vec3(0.35f, 0.55f, -0.15f)}) {
        // The stalk's foot lies at 0.6 of the head's sideways offset, so the three stalks fan out:
        // the first starts at x = -0.18 and ends at -0.3.
        m.Rod(land.leaf, Flat(head) * 0.6f, head, 0.035f, 3);
        m.Group(At(head).Pitch(-40), [&] {
            m.Polygon(kGold, StarOutline(0.26f, 0.16f, 9), At(0, 0.02f, 0));
            m.Dome(kWoodDark, {0.12f, 0.08f, 0.12f}, At(), 6);
        });
    }
    m.Group(At().Scale(1.6f), [&] { Blades(m, land.leaf, 0.35f); });
}

void Tree(ModelBuilder& m, const LandPalette& land) {
    m.TaperedRod(kWoodDark, kZero, {0.1f, 1.7f, 0}, 0.28f, 0.16f);
    // The branch starts inside the trunk, which passes x = 0.06 at this height, and ends within
    // the smaller clump of leaves to the right.
    m.TaperedRod(kWoodDark, {0.05f, 1, 0}, {0.8f, 1.9f, -0.1f}, 0.12f, 0.08f, 4);
    // The crown reaches down to about 1.45, below the trunk's top at 1.7, so the cut end of the
    // trunk stays hidden.
    m.Boulder(land.leaf, {1.25f, 0.95f, 1.2f}, Tumbled(m, 0, 2.4f, 0));
    m.Boulder(Lerp(land.leaf, land.grass, 0.4f), {0.85f, 0.7f, 0.85f}, Tumbled(m, 0.9f, 2.05f, -0.35f));
    m.Boulder(Sunlit(land.leaf), {0.8f, 0.65f, 0.8f}, Tumbled(m, -0.7f, 2.15f, -0.5f));
    m.Boulder(Sunlit(land.leaf), Vec3(0.7f), Tumbled(m, 0.1f, 3.05f, -0.1f));
}

void Poplar(ModelBuilder& m, const LandPalette& land) {
    // Drawn once and used for both clumps, so that they differ only by the sunlit tint.
    const Color leaf = Lerp(land.leaf, kGold, m.Rng().Range(0.3f, 0.9f));
    m.TaperedRod(kStoneLight, kZero, {0, 1.4f, 0}, 0.18f, 0.12f);
    m.Boulder(leaf, {0.85f, 1.55f, 0.85f}, At(0, 2.5f, 0));
    m.Boulder(Sunlit(leaf), {0.55f, 0.75f, 0.55f}, At(-0.45f, 1.75f, -0.3f));
}

/// Tiers of needles that narrow to a point, each a little askew, over a short trunk.
void Pine(ModelBuilder& m, const LandPalette& land) {
    const float height = m.Rng().Range(2.6f, 3.4f);
    const Color needles = Lerp(land.leaf, Rgb(0x2E5A46), m.Rng().Range(0.3f, 0.7f));
    m.TaperedRod(kWoodDark, kZero, {0, 0.9f, 0}, 0.2f, 0.14f);
    constexpr int kTiers = 3;
    for (int tier = 0; tier < kTiers; ++tier) {
        // The cast comes first because whole-number division would give 0 for each tier. The
        // shares are 0, 1/3 and 2/3.
        const float share = float(tier) / kTiers;
        // At a height of 3 the tiers sit at 0.55, 1.15 and 1.75. Each cone is 1.5 long, far more
        // than the step of 0.6, so the tiers overlap and leave no gap.
        const float base = 0.55f + share * height * 0.6f;
        const float radius = (1.1f - share * 0.6f) * m.Rng().Range(0.9f, 1.1f);
        // The lower tiers blend towards the sunlit tint by their share. The top one takes the full
        // tint, where its share would give only two thirds.
        const Color shade = tier == kTiers - 1 ? Sunlit(needles) : Lerp(needles, Sunlit(needles), share);
        m.Cone(shade, radius, 0.05f, height * 0.5f, At(0, base, 0).Yaw(float(tier) * kLeafAngle), 7);
    }
}

void DeadTree(ModelBuilder& m, const LandPalette&) {
    constexpr Color kBark = Rgb(0x86624C);
    m.TaperedTube(kBark, {kZero, {0.12f, 1, 0}, {-0.1f, 2.2f, 0}}, 0.24f, 0.05f, 4, 5);
    for (int i = 0; i < 4; ++i) {
        // The four branches have one shape and are told apart by the turn alone. They leave the
        // trunk at 0.7, 0.97, 1.24 and 1.51.
        m.Group(At(0.08f, 0.7f + float(i) * 0.27f, 0).Yaw(float(i) * kLeafAngle), [&] {
            m.TaperedTube(kBark, {kZero, {0.5f, 0.22f, 0}, {0.75f, 0.75f, 0}}, 0.11f, 0.025f, 3, 4);
        });
    }
}

void Log(ModelBuilder& m, const LandPalette&) {
    m.Rod(kWood, {-0.7f, 0.22f, 0}, {0.7f, 0.22f, 0}, 0.24f, 7);
    // Thinner than the log but 0.01 longer at each end, so that it shows as pale cut wood inside a
    // ring of bark.
    m.Rod(kBurlap, {-0.71f, 0.22f, 0}, {0.71f, 0.22f, 0}, 0.18f, 7);
    m.TaperedRod(kWood, {0.1f, 0.3f, 0}, {0.3f, 0.62f, 0.1f}, 0.09f, 0.06f, 5);
}

void Skull(ModelBuilder& m, const LandPalette&) {
    m.Sphere(kCream, {0.22f, 0.15f, 0.2f}, At(0, 0.12f, 0), 6);
    m.TaperedRod(kCream, {0, 0.12f, -0.05f}, {0, 0.07f, -0.42f}, 0.15f, 0.09f, 5);
    m.Mirrored([&] {
        m.Sphere(kInk, 0.055f, At(0.11f, 0.21f, -0.1f), 4);
        m.TaperedTube(kMilk, {{0.15f, 0.16f, 0.08f}, {0.45f, 0.18f, 0.08f}, {0.58f, 0.38f, 0.16f}}, 0.07f, 0.01f, 3, 4);
    });
}

// Lambdas wrap the helpers that take colours instead of the palette, so that each row offers the
// same signature. Rows without a third value leave that field at its default.
constexpr PropDrawing kDrawings[] = {
    {Prop::Tuft, [](ModelBuilder& m,
                    const LandPalette& land) { Blades(m, Lerp(land.leaf, land.grass, m.Rng().Value() / 2), 0.4f); }},
    {Prop::DryTuft,
     [](ModelBuilder& m, const LandPalette& land) {
         Blades(m, Lerp(land.dryGrass, land.grass, m.Rng().Value() / 2), 0.4f);
     }},
    {Prop::Daisies, [](ModelBuilder& m, const LandPalette& land) { Flowers(m, kMilk, land.leaf); }},
    {Prop::Blossoms, [](ModelBuilder& m, const LandPalette& land) { Flowers(m, land.blossom, land.leaf); }},
    {Prop::Pebbles, Pebbles},
    {Prop::Reeds, Reeds},
    {Prop::Rock, Rock, 0.6f},
    {Prop::Bush, [](ModelBuilder& m, const LandPalette& land) { Bush(m, land.leaf); }, 0.5f},
    {Prop::Sagebrush, [](ModelBuilder& m, const LandPalette&) { Bush(m, Rgb(0x92AA80)); }, 0.5f},
    {Prop::Agave, Agave, 0.25f},
    {Prop::PricklyPear, PricklyPear, 0.35f},
    {Prop::BarrelCactus, BarrelCactus, 0.35f},
    {Prop::Saguaro, Saguaro, 0.4f},
    {Prop::Sunflowers, Sunflowers, 0.25f},
    {Prop::Tree, Tree, 0.4f},
    {Prop::Poplar, Poplar, 0.35f},
    {Prop::Pine, Pine, 0.4f},
    {Prop::DeadTree, DeadTree, 0.3f},
    {Prop::Log, Log, 0.55f},
    {Prop::Skull, Skull},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const PropDrawing> WildProps() {
    return kDrawings;
}

}  // namespace art
