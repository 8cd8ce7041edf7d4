/*
 * Assembles ranch buildings and fittings from boxes, posts and shared kit pieces, drawn on the
 * ModelBuilder that BuildModel hands to a lambda. Functions without arguments go through
 * KeptModel, while those with arguments call BuildModel directly. Pieces that move or switch are
 * drawn inside named parts, around an origin that serves as their pivot. Markers placed inside a
 * group take on its frame, so shifting or tilting the group carries them along.
 */
#include "art/buildings/Buildings.h"

#include <cmath>

namespace art {
namespace {

// Shared by Trough and WaterTrough, whose contents are sized to lie between these boards. The long
// sides lean by 14 degrees in opposite senses, because the pitch takes the sign of `side`.
void DrawTroughFrame(ModelBuilder& m) {
    m.Box(kWoodDark, {2.05f, 0.08f, 0.56f}, At(0, 0.17f, 0), 0);
    for (const float side : kSides) {
        m.Box(kWood, {kTroughSize.x, 0.44f, 0.09f}, At(0, 0.35f, side * 0.34f).Pitch(side * 14));
        m.Box(kWoodDark, {0.12f, 0.6f, kTroughSize.y}, At(side * 1.05f, 0.3f, 0));
    }
}

// Spaces the heaps evenly from -spread to +spread, staggered 0.1 to either side of the middle
// line. `count` must be at least 2, as the spacing divides by count - 1: 8 heaps with a spread of
// 0.75 stand 1.5 / 7, about 0.21, apart.
void DrawFeedHeaps(ModelBuilder& m, Color feed, int count, float height, float spread) {
    for (int i = 0; i < count; ++i) {
        const Vec3 at{spread * (2 * float(i) / float(count - 1) - 1), height, i % 2 ? 0.1f : -0.1f};
        const Place place = At(at).Yaw(m.Rng().Range(-50.f, 50.f)).Roll(m.Rng().Range(-15.f, 15.f));
        m.Rock(i % 3 ? feed : Shade(feed, 0.9f), {0.28f, 0.13f, 0.2f}, place);
    }
}

/// Reaches towards -x from its hinge.
void DrawGateLeaf(ModelBuilder& m, Color color, float length) {
    // The brace runs the length less 0.2 and rises 0.55, and both its tilt and its size come from
    // that triangle. A leaf of 1.16 gives a run of 0.96, a tilt of about 30 degrees and a brace of
    // about 1.11. Keep `length` above 0.2, or no run is left.
    const float brace = glm::degrees(std::atan2(0.55f, length - 0.2f));
    m.Group(At(-length / 2, 0.58f, 0), [&] {
        for (const float side : kSides) {
            m.Box(color, {length, 0.14f, 0.09f}, At(0, side * 0.29f, 0), 0);
            m.Box(color, {0.14f, 0.88f, 0.12f}, At(side * (length / 2 - 0.08f), 0, 0));
            m.Box(color, {std::hypot(length - 0.2f, 0.55f), 0.11f, 0.06f}, At().Roll(side * brace), 0);
        }
    });
}

void DrawBelt(ModelBuilder& m) {
    m.Box(kWoodDark, {1.5f, 1.6f, 0.14f}, At(0, 1, 0));
    m.Box(Rgb(0xFF9B3A), {1.15f, 1.1f, 0.17f}, At(0, 1.1f, 0), 0);
    m.Box(kIron, {0.95f, 0.16f, 1.9f}, At(0, 0.6f, -0.95f));
    for (int i = 0; i < 5; ++i) m.Box(kCoal, {0.9f, 0.02f, 0.06f}, At(0, 0.685f, -0.25f - float(i) * 0.36f), 0);
    m.Mirrored([&] { m.Box(kWoodDark, {0.1f, 0.72f, 1.9f}, At(0.5f, 0.36f, -0.95f), 0); });
    // The belt's plate tops out at 0.6 + 0.08 = 0.68, so a change of its height has to move both
    // markers too.
    m.Marker("BeltStart", At(0, 0.69f, -0.1f));
    m.Marker("BeltEnd", At(0, 0.69f, -1.65f));
}

/// Runs along +x from the place.
void DrawBars(ModelBuilder& m, float length, const Place& place) {
    // Rounding to whole gaps puts a bar exactly at both ends: a length of 1.1 gives 3 gaps and 4
    // bars, 2.1 gives 6 gaps and 7 bars. A length below about half of 0.33 would round to 0 gaps,
    // and the spacing divides by that number.
    const int gaps = int(std::lround(length / 0.33f));
    m.Group(place, [&] {
        for (int i = 0; i <= gaps; ++i) m.Cylinder(kIron, 0.04f, 2, At(length * float(i) / float(gaps), 1, 0), 4);
        for (const float y : {0.15f, 2.f}) m.Box(kIron, {length + 0.1f, 0.1f, 0.1f}, At(length / 2, y, 0), 0);
    });
}

void DrawJailHouse(ModelBuilder& m) {
    m.Box(kStone, {4, 2.4f, 2.8f}, At(0, 1.2f, 0), 0.08f);
    // The front wall rises to 3.1, above the body's 2.4, and so screens the flat roof. Its face
    // lies at -1.4 - 0.15 = -1.55, which is where the door goes.
    m.Box(kStoneLight, {4.2f, 3.1f, 0.3f}, At(0, 1.55f, -1.4f), 0.06f);
    m.Box(kStoneLight, {2.4f, 0.6f, 0.3f}, At(0, 3.3f, -1.4f));
    m.Box(kWoodDark, {2.6f, 0.14f, 0.45f}, At(0, 3.65f, -1.4f));
    DrawPlankFloor(m, {4.3f, 2.9f}, At(0, 2.4f, 0.2f));
    m.Mirrored([&] {
        m.Box(kWoodDark, {1, 0.12f, 0.42f}, At(1.68f, 3.13f, -1.4f));
        for (int i = 0; i < 7; ++i)
            m.Box(kStoneLight, {0.08f, 0.24f, 0.5f}, At(2, 0.3f + float(i) * 0.29f, m.Rng().Range(-0.9f, 1.f)), 0);
        m.Box(kStone, {0.5f, 0.22f, 0.05f}, At(1.6f, m.Rng().Range(2.3f, 2.8f), -1.55f), 0);
    });
    DrawDoor(m, kWood, At(-1.35f, 0, -1.55f));
    m.Extrude(kGold, StarOutline(0.24f, 0.12f), 0.05f, At(-1.35f, 1.25f, -1.68f));
}

}  // namespace

Emblem EmblemOf(Good good, Color backing) {
    constexpr float kLiesFlat = 40;
    // The comparison is strict: an icon pitch of 40 leaves the emblem at 0, while 41 tips it by 80
    // degrees.
    return {GoodModel(good), IconPitchOf(good) > kLiesFlat ? 80.f : 0.f, backing};
}

ModelRef MarketStall(Color awning, const Emblem& emblem) {
    return BuildModel("MarketStall", [&](ModelBuilder& m) {
        DrawPlankWall(m, {2.8f, 0.8f, kWoodWarm}, At(0, 0, -0.62f));
        m.Box(kWoodDark, {2.9f, 0.14f, 0.08f}, At(0, 0.08f, -0.7f), 0);
        m.Mirrored([&] {
            DrawPlankWall(m, {1.1f, 0.8f, kWoodWarm}, At(1.38f, 0, -0.05f).Yaw(90));
            DrawPost(m, 0.8f, At(1.38f, 0, -0.65f), kWoodDark, 0.18f);
            DrawPost(m, 2.35f, At(1.38f, 0, 0.55f), kWoodDark, 0.16f);
            m.Rod(kWoodDark, {1.38f, 1.5f, 0.55f}, {1.38f, 2.15f, 0}, 0.05f, 4);
        });
        // Boards 0.44 deep in steps of 0.45 leave cracks of 0.01. Their top is 0.85 + 0.055 =
        // 0.905, the height of the "Stock" marker.
        for (int i = 0; i < 3; ++i)
            m.Box(i % 2 ? kWoodWarm : kWoodLight, {3.1f, 0.11f, 0.44f}, At(0, 0.85f, 0.36f - float(i) * 0.45f));
        DrawAwning(m, awning, {3.22f, 1.15f}, At(0, 2.3f, 0.32f));

        const Place sign = At(0, emblem.model ? 3 : 2.8f, 0.78f).Pitch(12);
        if (emblem.model) {
            DrawEmblem(m, emblem, sign.Scale(0.85f));
        } else {
            DrawSignBoard(m, {1.75f, 0.5f}, sign);
        }
        // `sign` itself stays unscaled, so the marker sits 0.09 in front of it and shares its tilt
        // with or without an emblem.
        m.Group(sign, [&] { m.Marker("Sign", At(0, 0, -0.09f)); });
        m.Marker("Stock", At(0, 0.905f, -0.2f));
        m.Marker("Seller", At(0, 0, 1.2f).Yaw(180));
        m.Marker("Customer", At(0, 0, -1.6f));
    });
}

ModelRef HayShed() {
    return KeptModel([] {
        return BuildModel("HayShed", [](ModelBuilder& m) {
            m.Polygon(kHayDark, BlobOutline(m.Rng(), {2.3f, 1.7f}, 22, 0.08f, 0.3f), At(0, 0.04f, 0));
            m.Mirrored([&] {
                for (const float z : {-0.3f, 1.f}) DrawPost(m, 2.3f, At(1.55f, 0, z), kWoodDark, 0.2f);
            });
            DrawGableRoof(m, {1.4f, 3.7f, 0.45f, kHay, kWood}, At(0, 2.25f, 0.4f).Yaw(90));
            m.Part("Bales", At(), [&] {
                for (int layer = 0; layer < 3; ++layer) {
                    // Stacks the bales in steps that climb towards the back: layer 0 fills rows 0
                    // and 1, layer 1 rows 1 and 2, and layer 2 row 3 alone. That makes 5 rows of
                    // 3, or 15 bales.
                    for (int row = std::max(0, layer * 2 - 1); row < std::min(4, layer + 2); ++row) {
                        const float z = float(row) * 0.54f - 0.85f;
                        for (const float x : {-0.86f, 0.f, 0.86f}) {
                            m.Stamp(*GoodModel(Good::Hay),
                                    At(x, float(layer) * 0.45f, z).Yaw(m.Rng().Range(-5.f, 5.f)));
                        }
                    }
                }
                // Fills the space behind the steps up to 0.9, the height at which layer 2 starts,
                // so that the top row doesn't hang in the air. Being in the same part, it shows
                // and hides with the bales.
                m.Box(kHayDark, {2.5f, 0.9f, 1}, At(0, 0.45f, 0.5f), 0.08f);
            });
            m.Marker("Front", At(0, 0, -2.2f));
        });
    });
}

ModelRef Trough(Color feed) {
    return BuildModel("Trough", [&](ModelBuilder& m) {
        DrawTroughFrame(m);
        // The fills build on each other: the later ones hold just their own heaps, at 0.48 and
        // 0.62, and would float if shown without those below.
        m.Part("Fill1", At(), [&] { m.Box(Shade(feed, 0.92f), {2.05f, 0.1f, 0.62f}, At(0, 0.36f, 0), 0); });
        m.Part("Fill2", At(), [&] { DrawFeedHeaps(m, feed, 8, 0.48f, 0.75f); });
        m.Part("Fill3", At(), [&] { DrawFeedHeaps(m, feed, 6, 0.62f, 0.55f); });
    });
}

ModelRef WaterTrough() {
    return KeptModel([] {
        return BuildModel("WaterTrough", [](ModelBuilder& m) {
            DrawTroughFrame(m);
            m.Box(kWater, {2.05f, 0.1f, 0.66f}, At(0, 0.44f, 0), 0);
        });
    });
}

ModelRef Gate(const GateStyle& style) {
    const float half = style.width / 2;
    return BuildModel("Gate", [&](ModelBuilder& m) {
        m.Mirrored([&] {
            DrawPost(m, style.arch ? 3.1f : 1.3f, At(half, 0, 0), kWoodDark, 0.28f);
            // Mirroring turns this one part into the left and right leaves. With a width of 2.6
            // the hinge is at 1.18 and the leaf 1.16 long, which leaves 0.04 between the two in
            // the middle.
            m.Part("Leaf", At(half - 0.12f, 0, 0), [&] { DrawGateLeaf(m, style.color, half - 0.14f); });
        });
        if (!style.arch) return;
        m.Box(kWoodDark, {style.width + 0.9f, 0.26f, 0.3f}, At(0, 3, 0));
        m.Tube(kGold, {{-0.25f, 3.8f, 0}, {-0.33f, 3.45f, 0}, {0, 3.18f, 0}, {0.33f, 3.45f, 0}, {0.25f, 3.8f, 0}},
               0.08f);
    });
}

ModelRef StorageBarn() {
    return KeptModel([] {
        return BuildModel("StorageBarn", [](ModelBuilder& m) {
            DrawPlankRoom(m, {5.6f, 2.8f, kRed, 1.9f}, 4, kCream);
            DrawGableRoof(m, {5.6f, 4.7f, 1.9f, kSlateRoof}, At(0, 2.8f, 0));
            m.Box(Rgb(0x4A2A22), {2.3f, 2.2f, 0.16f}, At(0, 1.1f, -2), 0);
            m.Box(kCream, {5.6f, 0.18f, 0.2f}, At(0, 2.35f, -2.1f));
            DrawWindow(m, At(0, 3.3f, -2.06f));
            m.Mirrored([&] {
                DrawWindow(m, At(2.86f, 1.6f, 0).Yaw(-90));
                // The doors' origins at 1.75 lie outside the dark opening, which ends at 2.3 / 2 =
                // 1.15, so it stays visible between them.
                m.Part("Door", At(1.75f, 0.07f, -2.15f), [&] { DrawBarnDoor(m, kRedDark, {1.1f, 2.1f}, At()); });
            });
            m.Box(kCream, Vec3(0.7f), At(0, 5.15f, 0));
            // Four sides make the lathe a pyramid, and the turn by 45 degrees squares it with the
            // box below.
            m.Lathe(kRed, {{0, 5.48f}, {0.75f, 5.48f}, {0, 6.05f}}, At().Yaw(45), {.sides = 4, .faceted = true});
            m.Marker("Entrance", At(0, 0, -3.2f));
        });
    });
}

ModelRef Factory(Color roof, const Emblem& emblem) {
    return BuildModel("Factory", [&](ModelBuilder& m) {
        // The yaw of 90 lays the room's depth of 4.7 along x. The roof needs the same turn to keep
        // its ridge in line with it.
        DrawPlankRoom(m, {3, 2.6f, kCream, 1.1f}, 4.7f, kWoodDark, At().Yaw(90));
        m.Box(kRockDark, {4.9f, 0.6f, 3.18f}, At(0, 0.3f, 0));
        DrawGableRoof(m, {3, 5.3f, 1.1f, roof}, At(0, 2.6f, 0).Yaw(90));
        DrawEmblem(m, emblem, At(-0.2f, 3.65f, -1.15f).Pitch(35).Scale(1.45f));
        DrawWindow(m, At(-0.75f, 1.4f, -1.56f));
        DrawChimney(m, 4.7f, At(3, 0, 0.2f));
        m.Group(At(0.95f, 0, -1.56f), [&] { DrawBelt(m); });
        // Both pieces are centred on the part's origin, so the cog spins in place; the pitch lays
        // the hub along its z axis.
        m.Part("Cog", At(-1.85f, 1.05f, -1.72f), [&] {
            m.Extrude(kGold, StarOutline(0.5f, 0.37f, 9), 0.08f, At(), 0.02f);
            m.Cylinder(kIron, 0.15f, 0.22f, At().Pitch(90), 6);
        });
        // Repeats the chimney's place with its height of 4.7 as y, so the two must change
        // together.
        m.Marker("Smoke", At(3, 4.7f, 0.2f));
        m.Marker("Intake", At(-1.2f, 0.8f, -1.6f));
    });
}

ModelRef Jail() {
    return KeptModel([] {
        return BuildModel("Jail", [](ModelBuilder& m) {
            DrawJailHouse(m);
            m.Box(kCoal, {2.1f, 2, 0.1f}, At(0.7f, 1, -1.53f), 0);
            for (const float x : {-0.35f, 1.75f}) DrawBars(m, 1.1f, At(x, 0, -1.6f).Yaw(90));
            // Hinged at the end of the left-hand bars, which reach from -1.6 to -2.7. Its 2.1 runs
            // from x = -0.35 to 1.75, where the right-hand bars stand, and so closes the cage.
            m.Part("CageDoor", At(-0.35f, 0, -2.72f), [&] { DrawBars(m, 2.1f, At()); });
            m.Group(At(0, 2.95f, -1.66f).Pitch(9), [&] {
                DrawSignBoard(m, {2.f, 0.6f}, At());
                m.Marker("Sign", At(0, 0, -0.09f));
            });
            m.Marker("Cell", At(0.7f, 0, -2.15f).Yaw(180));
            m.Marker("Entrance", At(0.7f, 0, -3.8f));
        });
    });
}

ModelRef Pallet(Vec2 size) {
    return BuildModel("Pallet", [&](ModelBuilder& m) { DrawPallet(m, size); });
}

}  // namespace art
