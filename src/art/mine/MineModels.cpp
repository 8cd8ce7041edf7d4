/*
 * Builds the mine's models: walls, veins, timbers, planks, torch, cart and track. The mouth and
 * the gallery frames share one set of timbers, so their openings always match. Wall and vein
 * pieces are made for a metal and a variant and are kept under a name put together from both; the
 * other models have one fixed form each. What must be seen on walls, signs and planks is placed
 * towards -z.
 */
#include "art/mine/MineModels.h"

#include <map>

#include <fmt/format.h>

#include "art/Palette.h"
#include "engine/model/ModelBuilder.h"

namespace art {
namespace {

constexpr float kInside = 7;  // Across the gallery, between the posts.
constexpr float kHeight = 3.4f;
constexpr float kPost = 0.34f;

void Post(ModelBuilder& m, float x) {
    m.Box(kWood, {kPost, kHeight, kPost}, At(x, kHeight / 2, 0), 0.05f);
    m.Box(kWoodDark, {kPost + 0.08f, 0.3f, kPost + 0.08f}, At(x, 0.15f, 0), 0.04f);
}

void Timbers(ModelBuilder& m) {
    // The posts' centres are at 3.67 on either side, which puts their inner faces at 3.5 and
    // leaves the opening exactly 7 wide.
    for (const float side : {-1.f, 1.f}) Post(m, side * (kInside + kPost) / 2);
    // The beam rests on the posts: its centre is half its thickness of 0.38 above their tops. It
    // is 8.18 long and so juts out 0.25 beyond each post.
    m.Box(kWoodWarm, {kInside + 2 * kPost + 0.5f, 0.38f, kPost + 0.06f}, At(0, kHeight + 0.19f, 0), 0.05f);
    m.Mirrored([&] {
        // Falls 0.9 over a run of 0.9, so the brace stands at 45 degrees between beam and post.
        m.Rod(kWoodDark, {kInside / 2 - 0.9f, kHeight, -0.05f}, {kInside / 2, kHeight - 0.9f, -0.05f}, 0.09f, 5);
    });
}

void Flecks(ModelBuilder& m, Color metal, int count, float spread, float size) {
    for (int i = 0; i < count; ++i) {
        // The depth is negated, so each fleck lands between z = -0.42 and -0.55, on the face that
        // is seen, and none are spent on the back.
        const Vec3 at{m.Rng().Range(-spread, spread), m.Rng().Range(0.35f, 1.25f), -m.Rng().Range(0.42f, 0.55f)};
        m.Rock(metal, Vec3(m.Rng().Range(size * 0.7f, size)), At(at).Pitch(m.Rng().Range(0.f, 90.f)));
    }
}

/// Built once for each colour and variant.
ModelRef Cached(std::string_view kind, Color metal, int variant, void (*draw)(ModelBuilder&, Color)) {
    const std::string name = fmt::format("{}{:.2f}{:.2f}{:.2f}-{}", kind, metal.r, metal.g, metal.b, variant);
    // The lambdas hold references to locals and parameters, so they must run before this function
    // returns.
    return KeptModel([&] { return BuildModel(name, [&](ModelBuilder& m) { draw(m, metal); }); }, name);
}

}  // namespace

ModelRef RockWallPiece(Color metal, int variant) {
    // The metal comes in as a parameter, because only a lambda without captures converts to the
    // plain function pointer that Cached takes.
    return Cached("RockWallPiece", metal, variant, [](ModelBuilder& m, Color metal) {
        m.Boulder(kMineRock, {0.82f, 0.78f, 0.62f}, At(0, 0.74f, 0).Yaw(m.Rng().Range(-20.f, 20.f)));
        m.Rock(kMineRockLight, {0.42f, 0.36f, 0.36f}, At(m.Rng().Range(-0.3f, 0.3f), 1.22f, -0.1f).Yaw(30));
        m.Rock(kMineRockDark, {0.4f, 0.3f, 0.34f}, At(m.Rng().Range(-0.5f, 0.5f), 0.24f, -0.3f).Yaw(-20));
        Flecks(m, metal, 3, 0.45f, 0.1f);
    });
}

ModelRef VeinPiece(Color metal, int variant) {
    return Cached("VeinPiece", metal, variant, [](ModelBuilder& m, Color metal) {
        m.Boulder(kMineRockDark, {0.86f, 0.8f, 0.6f}, At(0, 0.76f, 0).Yaw(m.Rng().Range(-15.f, 15.f)));
        m.Rock(kMineRock, {0.46f, 0.36f, 0.4f}, At(m.Rng().Range(-0.3f, 0.3f), 1.28f, -0.05f).Yaw(40));
        // Seven large crystals, then three smaller and lighter ones as glints, against three small
        // flecks on a common wall piece.
        Flecks(m, metal, 7, 0.55f, 0.15f);
        Flecks(m, Shade(metal, 1.25f), 3, 0.4f, 0.08f);
    });
}

ModelRef MinePortal() {
    return KeptModel([] {
        return BuildModel("MinePortal", [](ModelBuilder& m) {
            Timbers(m);
            m.Box(kWoodLight, {2.6f, 0.72f, 0.12f}, At(0, kHeight + 0.82f, -0.2f), 0.04f);
            // The board's front is at z = -0.26. The markings are 0.02 thick and centred at -0.27,
            // so they sit on that surface without sinking in.
            m.Box(kInk, {2.1f, 0.1f, 0.02f}, At(0, kHeight + 0.82f, -0.27f), 0);
            for (const float x : {-0.6f, 0.f, 0.6f}) {
                // The roll of 45 degrees stands each square on its corner. It is then about 0.48
                // high and still fits the board's 0.72.
                m.Box(kInk, {0.34f, 0.34f, 0.02f}, At(x, kHeight + 0.82f, -0.27f).Roll(45), 0);
            }
            m.Mirrored([&] {
                // The boulders begin about 3.7 from the middle, beyond the posts' inner faces at
                // 3.5, so they do not narrow the way in.
                m.Boulder(kMineRock, {0.9f, 0.7f, 0.8f}, At(kInside / 2 + 1.1f, 0.55f, -0.2f));
                m.Rock(kMineRockLight, {0.5f, 0.4f, 0.45f}, At(kInside / 2 + 0.8f, 1.1f, -0.4f));
            });
        });
    });
}

ModelRef MineBoards() {
    return KeptModel([] {
        return BuildModel("MineBoards", [](ModelBuilder& m) {
            for (int i = 0; i < 5; ++i) {
                // The planks sit 0.62 apart and are 0.34 high, from 0.45 up to 2.93. The gaps of
                // about 0.28 and the alternating tilts make them look nailed up in haste.
                const float y = 0.45f + float(i) * 0.62f;
                m.Box(i % 2 ? kWoodLight : kWoodWarm, {kInside + 0.2f, 0.34f, 0.1f},
                      At(0, y, 0).Roll(i % 2 ? 2.f : -3.f), 0.03f);
            }
            for (const float roll : {-25.f, 25.f})
                m.Box(kWood, {7.4f, 0.26f, 0.1f}, At(0, 1.7f, -0.1f).Roll(roll), 0.03f);
            m.Box(kRed, {1.3f, 0.5f, 0.05f}, At(0, 1.7f, -0.2f), 0.02f);
            m.Box(kMilk, {0.9f, 0.12f, 0.02f}, At(0, 1.7f, -0.23f), 0);
        });
    });
}

// Uses the same timbers as the mouth, so a change to them alters both models.
ModelRef GalleryFrame() {
    return KeptModel([] { return BuildModel("GalleryFrame", [](ModelBuilder& m) { Timbers(m); }); });
}

ModelRef Torch() {
    return KeptModel([] {
        return BuildModel("Torch", [](ModelBuilder& m) {
            m.Box(kIron, {0.1f, 0.34f, 0.06f}, At(0, 0, 0.03f), 0.01f);
            m.Rod(kIron, {0, -0.05f, 0}, {0, 0.05f, -0.24f}, 0.025f, 4);
            m.Ring(kIron, 0.07f, 0.025f, At(0, 0.05f, -0.24f), 8, 4);
            m.TaperedRod(kWoodDark, {0, -0.18f, -0.24f}, {0, 0.22f, -0.24f}, 0.035f, 0.06f);
            m.Cylinder(kCoal, 0.07f, 0.08f, At(0, 0.24f, -0.24f), 6);
            // The flame's origin is the top of the coal, 0.24 plus half of 0.08. Scaling the part
            // makes it grow from there and not from the bracket.
            m.HiddenPart("Flame", At(0, 0.28f, -0.24f), [&] {
                m.Cone(kOrange, 0.11f, 0.01f, 0.34f, At(), 6);
                m.Cone(kGold, 0.065f, 0.01f, 0.24f, At(0, 0.02f, -0.02f), 5);
            });
        });
    });
}

ModelRef MineCart() {
    return KeptModel([] {
        return BuildModel("MineCart", [](ModelBuilder& m) {
            // A tub of planks bound in iron on four small wheels, facing along +z.
            const Outline side{{-0.95f, 0.3f}, {0.95f, 0.3f}, {1.1f, 1.05f}, {-1.1f, 1.05f}};
            m.Mirrored([&] {
                // The side is outlined in x and y, and the yaw of 90 degrees turns its length
                // along z.
                m.Extrude(kWoodWarm, side, 0.08f, At(0.6f, 0, 0).Yaw(90), 0.02f);
                m.Box(kIron, {0.1f, 0.1f, 2.3f}, At(0.66f, 1.02f, 0), 0.02f);
                for (const float z : {-0.62f, 0.62f}) {
                    // The roll lays the axle along x. The radius equals the centre's height, so
                    // the wheel touches y = 0. Its 0.56 from the middle matches the rails, whose
                    // tops are at 0.19, so a cart on the track must be raised by that much.
                    m.Cylinder(kIron, 0.24f, 0.12f, At(0.56f, 0.24f, z).Roll(90), 10);
                    m.Cylinder(kCoal, 0.1f, 0.14f, At(0.57f, 0.24f, z).Roll(90), 6);
                }
            });
            for (const float z : {-1.06f, 1.06f}) m.Box(kWood, {1.3f, 0.72f, 0.08f}, At(0, 0.68f, z), 0.02f);
            m.Box(kWoodDark, {1.2f, 0.08f, 1.9f}, At(0, 0.34f, 0), 0.02f);
            for (const float z : {-1.1f, 1.1f}) m.Box(kIron, {1.36f, 0.1f, 0.1f}, At(0, 1.02f, z), 0.02f);
            // The floor's top is at 0.38, so a load placed here starts just above the boards.
            m.Marker("Load", At(0, 0.45f, 0));
        });
    });
}

ModelRef RailPiece() {
    return KeptModel([] {
        return BuildModel("RailPiece", [](ModelBuilder& m) {
            // Two metres of track along z: sleepers under two iron rails.
            for (const float z : {-0.75f, -0.25f, 0.25f, 0.75f})
                m.Box(kWoodDark, {1.6f, 0.1f, 0.26f}, At(0, 0.05f, z), 0.02f);
            // The rails run the full 2 metres, so pieces laid 2 apart meet end to end. The
            // sleepers, 0.5 apart, keep their spacing across the joint, from 0.75 to 1.25.
            m.Mirrored([&] { m.Box(kIron, {0.08f, 0.1f, 2}, At(0.56f, 0.14f, 0), 0.01f); });
        });
    });
}

}  // namespace art
