/*
 * Builds a shed with an open front and a railed porch, fitted out for one trade. ProductionHouse
 * looks up a Livery, lets the product's emblem replace the livery's own, and hands the result to
 * the drawing functions, so colours and props are chosen in one place. The livery's function
 * pointer draws the props, among them a part named "Tool" whichever trade is built. Both upgrades
 * are built along with the shed as hidden parts, and the third level's star stands on the second
 * level's cupola.
 */
#include "art/animals/Heart.h"
#include "art/buildings/Buildings.h"

namespace art {
namespace {

constexpr float kWidth = 3.9f;
constexpr float kDepth = 2.1f;
constexpr float kHeight = 2.15f;
constexpr float kRise = 1.15f;
constexpr float kShedZ = 0.75f;
// The shed's open side: 0.75 - 1.05 = -0.3. The back wall then stands at z = 1.8, and 1.4 of porch
// is left up to kPorchZ.
constexpr float kFrontZ = kShedZ - kDepth / 2;
constexpr float kPorchZ = -1.7f;

struct Livery {
    Color roof;
    Color walls;
    Emblem emblem;
    void (*furnish)(ModelBuilder&);
};

void FurnishDairy(ModelBuilder& m) {
    m.Group(At(1.3f, 0, 0.35f), [&] {
        m.Lathe(kSteel, {{0.42f, 0}, {0.45f, 0.1f}, {0.45f, 1}, {0.3f, 1.25f}, {0, 1.3f}});
        m.Lathe(kBlue, {{0.46f, 0.6f}, {0.46f, 0.8f}});
        m.Part("Tool", At(0, 1.32f, 0), [&] {
            m.Box(kIron, {0.8f, 0.08f, 0.08f}, At(-0.2f, 0, 0), 0);
            m.Sphere(kRed, 0.1f, At(-0.6f, 0, 0), 6);
        });
    });
    m.Stamp(*GoodModel(Good::Hay), At(-1.25f, 0, 0.4f).Yaw(-12));
    DrawBucket(m, kMilk, At(1.35f, 0, -1.45f));
}

void FurnishButchery(ModelBuilder& m) {
    m.Group(At(0.85f, 0, 0.3f), [&] {
        m.Box(kCream, {1.7f, 0.16f, 0.8f}, At(0, 0.8f, 0));
        m.Mirrored([&] { m.Box(kWoodDark, {0.18f, 0.75f, 0.62f}, At(0.65f, 0.38f, 0), 0); });
        m.Stamp(*GoodModel(Good::Meat), At(-0.35f, 0.88f, -0.05f));
        // The part's origin lies in the grip and the blade reaches out to x = -0.65, so turning
        // the part swings the blade about the handle.
        m.Part("Tool", At(0.7f, 1.05f, -0.1f), [&] {
            m.Box(kWoodDark, {0.3f, 0.08f, 0.07f}, At(-0.1f, 0.06f, 0), 0);
            m.Box(kSteel, {0.42f, 0.28f, 0.04f}, At(-0.44f, -0.03f, 0), 0);
        });
    });
    DrawBarrel(m, At(-1.35f, 0, 0.6f));
}

void FurnishBirthHouse(ModelBuilder& m) {
    m.Prism(kHayDark, kHay, BlobOutline(m.Rng(), {1.55f, 1.15f}, 16), 0.12f, At(0, 0, -0.5f), 0.9f);
    m.Stamp(*GoodModel(Good::Hay), At(-1.3f, 0, 0.6f).Yaw(10));
    m.Part("Tool", At(1.25f, 0.15f, 0.4f), [&] {
        m.Dome(kWoodWarm, {0.45f, 0.4f, 0.5f}, At(0, 0.4f, 0).Roll(180));
        m.Dome(kPink, {0.42f, 0.12f, 0.47f}, At(0, 0.38f, 0));
    });
    DrawBucket(m, kWater, At(1.5f, 0, -1.5f));
}

void FurnishShearingHouse(ModelBuilder& m) {
    m.Group(At(-1.25f, 0, 0.35f), [&] {
        m.Cone(kWoodWarm, 0.38f, 0.5f, 0.5f, At(0, 0.25f, 0), 8);
        m.Around(3, [&](int) { m.Sphere(kMilk, 0.27f, At(0, 0.58f, 0.19f), 6); });
    });
    DrawPost(m, 0.85f, At(1.25f, 0, 0.35f), kWood, 0.16f);
    m.Part("Tool", At(1.25f, 0.85f, 0.2f), [&] { DrawWheel(m, 0.5f, At().Yaw(90), kShearingRoof); });
}

Livery LiveryOf(Trade trade) {
    switch (trade) {
        case Trade::Milking: return {kMilkRoof, kCream, EmblemOf(Good::Milk, kTealLight), FurnishDairy};
        case Trade::Butchery: return {kButcheryRoof, kWoodLight, EmblemOf(Good::Meat), FurnishButchery};
        case Trade::Shearing: return {kShearingRoof, kCream, EmblemOf(Good::Wool, kBlueLight), FurnishShearingHouse};
        // Birth leaves the switch for the return below, which also serves a value outside the
        // enum.
        case Trade::Birth: break;
    }
    return {kBirthRoof, kCream, {HeartModel()}, FurnishBirthHouse};
}

void DrawShed(ModelBuilder& m, const Livery& livery) {
    DrawPlankWall(m, {kWidth, kHeight, livery.walls, kRise}, At(0, 0, kShedZ + kDepth / 2));
    // A wall 0.02 high that starts at the eaves, so that its gable is what shows. The front
    // beneath stays open, and the beam covers the seam.
    DrawPlankWall(m, {kWidth, 0.02f, livery.walls, kRise}, At(0, kHeight, kFrontZ));
    m.Box(kWoodDark, {kWidth + 0.2f, 0.2f, 0.22f}, At(0, kHeight, kFrontZ));
    m.Mirrored([&] {
        m.Group(At(kWidth / 2, 0, 0), [&] {
            DrawPlankWall(m, {kDepth, kHeight, livery.walls}, At(0, 0, kShedZ).Yaw(90));
            DrawWindow(m, At(0.05f, 1.3f, kShedZ).Yaw(-90));
            for (const float z : {kFrontZ, kFrontZ + kDepth}) DrawPost(m, kHeight, At(0, 0, z));
            m.Box(kWoodDark, {0.75f, 0.13f, 0.13f}, At(-0.3f, kHeight - 0.27f, kFrontZ).Roll(-43), 0);
            DrawPost(m, 0.92f, At(0, 0, kPorchZ), kWood, 0.18f);
            // Rails 1.4 long, centred 0.7 behind the porch post, run from z = -1.7 to -0.3 and so
            // meet the shed's front post. Moving kPorchZ or kFrontZ means changing both numbers.
            for (const float y : {0.45f, 0.78f}) m.Box(kWoodWarm, {0.08f, 0.12f, 1.4f}, At(0, y, kPorchZ + 0.7f), 0);
        });
    });
    DrawGableRoof(m, {kWidth, kDepth + 0.6f, kRise, livery.roof}, At(0, kHeight, kShedZ));
    DrawEmblem(m, livery.emblem, At(0, kHeight + 0.5f, kFrontZ - 0.5f).Pitch(17));
}

/// A cupola on the ridge and lanterns on the porch.
void DrawSecondLevel(ModelBuilder& m, const Livery& livery) {
    m.Group(At(0, kHeight + kRise, kShedZ + 0.2f), [&] {
        m.Box(kCream, {0.8f, 1, 0.8f}, At(0, 0.35f, 0));
        m.Around(2, [&](int turn) {
            m.Box(kWoodDark, {0.36f, 0.34f, 0.82f}, At(0, 0.56f, 0).Yaw(float(turn) * 90), 0);
        });
        m.Lathe(livery.roof, {{0, 0.85f}, {0.85f, 0.85f}, {0, 1.45f}}, At().Yaw(45), {.sides = 4, .faceted = true});
    });
    m.Mirrored([&] { DrawLantern(m, At(kWidth / 2, 1.12f, kPorchZ).Scale(1.4f)); });
}

/// Bunting under the gable, pennants, and a golden star on the cupola.
void DrawThirdLevel(ModelBuilder& m, const Livery& livery) {
    // 1.4 above the ridge is 0.05 below the tip of the cupola's roof, so the star's rod starts
    // inside it. Shown without "Level2", the star would hang in the air.
    m.Group(At(0, kHeight + kRise + 1.4f, kShedZ + 0.2f), [&] {
        m.Rod(kIron, kZero, {0, 0.3f, 0}, 0.04f, 4);
        m.Extrude(kGold, StarOutline(0.36f, 0.18f), 0.05f, At(0, 0.5f, 0).Pitch(15), 0.03f);
    });
    m.Mirrored([&] {
        for (int i = 0; i < 4; ++i) {
            const float x = 0.9f + float(i) * 0.42f;
            // Follows the roof's slope down from the ridge: x = 0.9 gives 2.15 + 1.15 * (1 - 0.9 /
            // 1.95) = 2.77. The last pennant, at x = 2.16, is past the wall and comes out at 2.03,
            // a little below the eaves.
            const Place under = At(x, kHeight + kRise * (1 - x / (kWidth / 2)), kFrontZ - 0.42f).Roll(-28).Pitch(20);
            m.Extrude(i % 2 ? kGold : livery.roof, {{-0.2f, 0}, {0.2f, 0}, {0, -0.42f}}, 0.03f, under);
        }
        m.Group(At(kWidth / 2 + 0.2f, 0, kPorchZ), [&] {
            m.Rod(kCream, kZero, {0, 2.3f, 0}, 0.04f, 5);
            m.Sphere(kGold, 0.09f, At(0, 2.33f, 0), 5);
            m.Extrude(livery.roof, {{0, 2.25f}, {0, 1.8f}, {0.65f, 2.02f}}, 0.03f);
        });
    });
}

}  // namespace

ModelRef ProductionHouse(Trade trade, const Emblem& product) {
    Livery livery = LiveryOf(trade);
    // A product without a model leaves the trade's own emblem in place.
    if (product.model) livery.emblem = product;
    return BuildModel(NameOf(trade) + "House", [&](ModelBuilder& m) {
        DrawPlankFloor(m, kProductionHouseSize);
        DrawShed(m, livery);
        // The props are measured from a floor at y = 0, so they are lifted onto the planks
        // together. The markers below are not lifted.
        m.Group(At(0, kFloorHeight, 0), [&] { livery.furnish(m); });
        m.HiddenPart("Level2", At(), [&] { DrawSecondLevel(m, livery); });
        m.HiddenPart("Level3", At(), [&] { DrawThirdLevel(m, livery); });
        m.Marker("Animal", At(0, 0, -0.9f).Yaw(-115));
        m.Marker("Worker", At(1.3f, 0, -0.6f).Yaw(-110));
        m.Marker("Entrance", At(0, 0, -2.9f));
        m.Marker("Smoke", At(0, kHeight + kRise + 0.4f, kShedZ + 0.9f));
    });
}

}  // namespace art
