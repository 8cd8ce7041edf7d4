/*
 * Builds the stall site, the buyers' stand, the trader's cart and the pit as models, and the
 * animator graphs that move the last two. Pieces that have to move are drawn inside named parts,
 * and the clips find them by those names, so a part and its clips must be renamed together. The
 * graphs are built once and shared, and the models without arguments go through `KeptModel`, while
 * a buyer's stand is built anew on each call because it depends on the portrait.
 */
#include "art/trade/TradeModels.h"

#include "art/buildings/BuildingKit.h"
#include "art/goods/Goods.h"

namespace art {
namespace {

constexpr float kShutterAngle = 145;
constexpr float kDigDuration = 2;

// The wares stand on the gold ledge from `DrawVanBody`, whose top is at 1.24 + 0.035 = 1.275. At z
// -0.74 they stay behind the closed shutters, which hang at -0.96.
void DrawWares(ModelBuilder& m) {
    constexpr Good kWares[] = {Good::Pot, Good::Hat, Good::Medicine, Good::Boots};
    for (int i = 0; i < 4; ++i) {
        m.Stamp(*GoodModel(kWares[i]), At(-0.81f + 0.54f * float(i), 1.27f, -0.74f).Scale(0.72f));
    }
}

void DrawVanBody(ModelBuilder& m) {
    m.Box(kWoodDark, {3.2f, 0.2f, 1.5f}, At(0, 0.68f, 0));
    m.Box(kPlum, {3, 0.5f, 1.6f}, At(0, 1, -0.1f));
    // The front of this back wall is at z -0.45 and that of the plum base below at -0.9, which
    // leaves a ledge 0.45 deep for the wares.
    m.Box(Shade(kPlum, 0.6f), {2.9f, 1.1f, 1.1f}, At(0, 1.75f, 0.1f));
    m.Box(kGold, {3.08f, 0.07f, 1.68f}, At(0, 1.24f, -0.1f), 0.02f);
    m.Mirrored([&] {
        m.Box(kPlum, {0.36f, 1.1f, 1.6f}, At(1.32f, 1.78f, -0.1f));
        m.Extrude(kGold, StarOutline(0.14f, 0.06f), 0.03f, At(1.32f, 1.8f, -0.91f));
        for (const float z : {-0.98f, 0.8f}) DrawWheel(m, 0.52f, At(0.95f, 0.52f, z).Yaw(90), kRedDark);
    });
    // Rolled on its side, the cylinder runs along the van, and the scale of 0.42 flattens its
    // radius of 0.95 to a rise of about 0.4. The cream board at the same height hides where the
    // roof meets the walls.
    m.Cylinder(kTeal, 0.95f, 3.3f, At(0, 2.33f, -0.05f).Roll(90).Scale(0.42f, 1, 1), 12);
    m.Box(kCream, {3.4f, 0.1f, 1.94f}, At(0, 2.33f, -0.05f));
    DrawCrate(m, At(-0.8f, 2.62f, 0.1f).Yaw(14).Scale(0.7f));
    m.Stamp(*GoodModel(Good::FlourBag), At(0.1f, 2.66f, 0).Yaw(-20));
    DrawLantern(m, At(1.72f, 1.95f, -0.8f));
    for (const float z : {-0.5f, 0.4f}) m.Rod(kWood, {-1.5f, 0.7f, z}, {-2.5f, 0.08f, z}, 0.05f);
}

// The angle is constant, so the loop holds a pose. The right shutter is a mirror image and needs
// the opposite sign to open the same way.
Clip Shutters(float degrees) {
    return Clip::Loop(3).Rotate("ShutterLeft", Vec3(0, degrees, 0)).Rotate("ShutterRight", Vec3(0, -degrees, 0));
}

// Three spadefuls lower the mound and raise the spoil. With `done` at 1/3, 2/3 and 1, they strike
// at about 0.11, 0.45 and 0.78, and the mound shrinks to 0.73, 0.47 and 0.2 of its size.
Clip PitBeingDug() {
    Clip clip = Clip::Once(kDigDuration);
    Clip::Keys mound{{0, kOne}};
    Clip::Keys spoil{{0, kZero}};
    for (const float done : {1 / 3.f, 2 / 3.f, 1.f}) {
        const float strike = done - 0.22f;
        // The first key repeats the last value, so that nothing moves between strikes; without it
        // the mound would shrink steadily. The list is made before the insertion, so `back()` is
        // still the previous key.
        mound.insert(mound.end(), {{strike, mound.back().value}, {strike + 0.1f, Vec3(1 - 0.8f * done)}});
        spoil.insert(spoil.end(), {{strike, spoil.back().value}, {strike + 0.1f, {1, done, 1}}});
        clip.Emit("OnSpadeful", strike);
    }
    // At 0.5 the second spadeful, which runs from about 0.45 to 0.55, is under way.
    return clip.Scale("Mound", mound).Scale("Spoil", spoil).Emit("OnMaterialMustBeChanged", 0.5f);
}

}  // namespace

ModelRef StallSite() {
    return KeptModel([] {
        return BuildModel("StallSite", [](ModelBuilder& m) {
            const Vec3 corners[] = {{-1.4f, 0, -0.7f}, {1.4f, 0, -0.7f}, {1.4f, 0, 0.7f}, {-1.4f, 0, 0.7f}};
            for (int i = 0; i < 4; ++i) {
                DrawPost(m, 0.5f, At(corners[i]), kWoodLight, 0.11f);
                // The remainder joins the last stake to the first and closes the loop.
                m.Rod(kCream, corners[i] + kUp * 0.38f, corners[(i + 1) % 4] + kUp * 0.38f, 0.02f, 4);
            }
            for (int i = 0; i < 3; ++i) {
                const Place board = At(0, 0.05f + 0.09f * float(i), 0).Yaw(m.Rng().Range(-14.f, 14.f));
                m.Box(i % 2 ? kWoodWarm : kWoodLight, {1.8f, 0.09f, 0.42f}, board);
            }
        });
    });
}

ModelRef BuyerStand(const ModelRef& portrait) {
    return BuildModel("BuyerStand", [&](ModelBuilder& m) {
        m.Mirrored([&] {
            DrawPost(m, 2.9f, At(1.5f, 0, 0));
            m.Rod(kWoodDark, {1.5f, 2.1f, 0}, {0.9f, 2.72f, 0}, 0.06f, 4);
            m.Stamp(*GoodModel(Good::Money), At(1.05f, 3.05f, -0.1f).Pitch(-65).Scale(1.15f));
        });
        m.Box(kWoodWarm, {3.7f, 0.24f, 0.2f}, At(0, 2.76f, 0));
        m.Rod(kWoodLight, {-1.5f, 0.95f, 0}, {1.5f, 0.95f, 0}, 0.08f);
        for (int i = 0; i < 7; ++i) {
            // The pennants hang from the beam's lower edge, at 2.76 - 0.12 = 2.64, and just before
            // its front face.
            const Outline pennant{{-0.16f, 0}, {0, -0.36f}, {0.16f, 0}};
            m.Extrude(i % 2 ? kCream : kRed, pennant, 0.02f, At(0.38f * float(i - 3), 2.64f, -0.11f));
        }
        DrawEmblem(m, {.model = portrait, .backing = kGrassLight}, At(0, 3.3f, -0.1f).Pitch(12));
        DrawBarrel(m, At(-2, 0, 0));
        m.Stamp(*GoodModel(Good::Hay), At(2.05f, 0, 0).Yaw(70));
        m.Marker("Buyer", At(0.5f, 0, -0.8f).Yaw(180));
    });
}

ModelRef TraderCartModel() {
    return KeptModel([] {
        return BuildModel("TraderCart", [](ModelBuilder& m) {
            DrawVanBody(m);
            DrawWares(m);
            m.Mirrored([&] {
                m.Part("Shutter", At(1.15f, 1.77f, -0.96f), [&] {
                    // Shifted by half its width, the panel has its outer edge on the part's
                    // origin, which therefore acts as the hinge.
                    m.Box(kTealDark, {1.14f, 0.98f, 0.06f}, At(-0.57f, 0, 0), 0.02f);
                    m.Box(kTealLight, {0.86f, 0.7f, 0.1f}, At(-0.57f, 0, 0), 0.02f);
                });
            });
        });
    });
}

AnimatorGraphRef TraderCartGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        AnimatorGraph::Layer& shutters = graph.AddLayer("Base Layer");
        shutters.Add("windows_closed", Shutters(0));
        shutters.Add("windows_opens",
                     Shutters(kShutterAngle).Swing("ShutterLeft", {0, 4, 0}).Swing("ShutterRight", {0, 4, 0}, 0.3f));
        return graph.Build();
    }();
    return built;
}

ModelRef PitModel() {
    return KeptModel([] {
        return BuildModel("Pit", [](ModelBuilder& m) {
            m.Polygon(kSoilLight, BlobOutline(m.Rng(), {1.05f, 1}, 16, 0.08f), At(0, 0.05f, 0));
            m.Polygon(Shade(kWoodDark, 0.7f), BlobOutline(m.Rng(), {0.55f, 0.52f}, 12, 0.05f), At(0, 0.06f, 0));
            // Both parts have their origin on the ground in the middle of the pit, so scaling them
            // sinks or raises the earth from there.
            m.Part("Spoil", At(), [&] {
                m.Around(9, [&](int i) {
                    const float size = m.Rng().Range(0.2f, 0.29f);
                    m.Rock(i % 2 ? kSoil : kSoilLight, {size * 1.3f, size * 0.8f, size}, At(0, 0.06f, 0.68f));
                });
            });
            m.Part("Mound", At(), [&] {
                m.Boulder(kSoilLight, {0.76f, 0.4f, 0.72f}, At(0, 0.02f, 0));
                m.Stamp(*GoodModel(Good::GoldenNugget), At(0.05f, 0.28f, 0).Roll(14).Scale(0.85f));
                m.Around(5, [&](int i) { m.Rock(i % 3 == 1 ? kStone : kGold, Vec3(0.12f), At(0, 0.25f, 0.56f)); });
            });
        });
    });
}

AnimatorGraphRef PitGraph() {
    static const AnimatorGraphRef built = [] {
        AnimatorGraph graph;
        AnimatorGraph::Layer& ground = graph.AddLayer("Base Layer");
        ground.Add("untouched", Clip::Loop(1.8f).Scale("Spoil", kZero).Pulse("Mound", {0.02f, 0.07f, 0.02f}));
        ground.Add("digging", PitBeingDug());
        ground.Add("dug", Clip::Once(1).Scale("Mound", kZero).Scale("Spoil", kOne));
        // Each trigger works from any state, so digging can be cancelled or completed at any
        // moment. Nothing leads from "digging" to "dug" without "CompleteDripping".
        ground.FromAny("digging").OnTrigger("StartDripping");
        ground.FromAny("dug").OnTrigger("CompleteDripping");
        ground.FromAny("untouched").OnTrigger("CancelDripping");
        return graph.Build();
    }();
    return built;
}

}  // namespace art
