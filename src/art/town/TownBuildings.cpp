/*
 * Designs the town's buildings as lists of separate pieces, timber and masonry, together with a
 * whole shell stamped from them and a model of trimmings. Each building starts from Shell, which
 * gives frame, roof and walls but leaves the front above the walls open; it then closes that
 * front, sets the place of its sign and calls Finish last. DesignOf puts the resulting models in
 * one flat list and cuts it up again for its callers. The street lies towards -z, so an offset
 * subtracted from kFront stands out from the facade.
 */
#include "art/town/TownBuildings.h"

#include "art/buildings/BuildingKit.h"
#include "art/goods/Goods.h"

namespace art {
namespace {

constexpr float kWidth = kTownBuildingSize.x;
constexpr float kDepth = kTownBuildingSize.y;
constexpr float kFront = -kDepth / 2;
constexpr float kKerb = kFront - kBoardwalkDepth;
constexpr float kWallHeight = 2.8f;
/// The frame divides the front and the back into three bays, and each side into two.
constexpr float kBay = kWidth / 3;
constexpr float kSideBay = kDepth / 2;
constexpr float kCourse = 0.35f;

struct Style {
    Color bricks;
    Color frame;
    Color roof;
    // How far the ridge stands above the walls.
    float rise;
};

using Drawing = ModelBuilder::Drawing<ModelBuilder&>;

// Calls append, and the order survives into the design that DesignOf returns. The number in the
// name is the place in its own list, so timber and masonry both have a "Piece 0".
void AddPiece(std::vector<ModelRef>& pieces, Drawing draw) {
    pieces.push_back(BuildModel("Piece " + std::to_string(pieces.size()), draw));
}

/// Stands on the place, with a few bricks proud of its faces.
void DrawBrickwork(ModelBuilder& m, Color color, Vec2 size, const Place& place) {
    m.Group(place, [&] {
        m.Box(color, {size, 0.2f}, At(0, size.y / 2, 0), 0);
        // The 0.01 guards the cut to a whole number: 1.4 / 0.35 could come out just under 4 and
        // lose a course. A face 2.3 high gives 6.57, so 6.
        const int courses = int(size.y / kCourse + 0.01f);
        for (int course = 0; course < courses; ++course) {
            // One brick to a course, alternately left and right, 10 to 30 percent of the width
            // from the middle. At 30 percent, with half a brick being 0.26, it stays on the panel
            // as long as that is at least 1.3 wide.
            const float x = (course % 2 ? 1.f : -1.f) * m.Rng().Range(0.1f, 0.3f) * size.x;
            const Color shade = course % 3 ? Shade(color, 0.85f) : Lerp(color, kWhite, 0.22f);
            // Deeper than the wall, 0.27 against 0.2, so it stands out by 0.035 on both faces.
            m.Box(shade, {0.52f, 0.24f, 0.27f}, At(x, (float(course) + 0.5f) * kCourse, 0), 0);
        }
    });
}

// Adds 20 pieces: six floors, then twice over a row of four posts with its beam and a side wall's
// post and beam. The corner posts belong to the front and back rows, so a side wall adds just the
// one at z = 0.
void AddFrame(TownDesign& design, const Style& style) {
    for (const float x : {-kBay, 0.f, kBay}) {
        AddPiece(design.timber, [&](ModelBuilder& m) { DrawPlankFloor(m, {kBay, kDepth}, At(x, 0, 0)); });
        AddPiece(design.timber, [&](ModelBuilder& m) {
            DrawPlankFloor(m, {kBay, kBoardwalkDepth}, At(x, 0, kKerb + kBoardwalkDepth / 2));
        });
    }
    const auto post = [&](float x, float z) {
        AddPiece(design.timber, [&](ModelBuilder& m) { DrawPost(m, kWallHeight, At(x, 0, z), style.frame, 0.34f); });
    };
    const auto beam = [&](Vec3 size, float x, float z) {
        AddPiece(design.timber, [&](ModelBuilder& m) { m.Box(style.frame, size, At(x, kWallHeight - 0.1f, z)); });
    };
    for (const float side : kSides) {
        for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) post(x * kBay, side * kDepth / 2);
        beam({kWidth + 0.4f, 0.26f, 0.38f}, 0, side * kDepth / 2);
        post(side * kWidth / 2, 0);
        beam({0.38f, 0.26f, kDepth}, side * kWidth / 2, 0);
    }
}

void AddRoof(TownDesign& design, const Style& style) {
    // Half the width and the rise form a right triangle: its angle is the pitch and its longest
    // side the length of the slope, with 0.4 more hanging over as eaves.
    const float slope = glm::degrees(std::atan2(style.rise, kWidth / 2));
    const Vec2 size{std::hypot(style.rise, kWidth / 2) + 0.4f, kDepth / 2};
    for (const float yaw : {0.f, 180.f}) {
        // Two lengths cover the depth, and the 0.2 shifts them back, clear of the front wall and
        // out over the rear one.
        for (const float z : {0.2f - kDepth / 4, 0.2f + kDepth / 4}) {
            AddPiece(design.timber, [&](ModelBuilder& m) {
                const Place ridge = At(0, kWallHeight + style.rise + 0.08f, z).Yaw(yaw);
                DrawRoofSlope(m, style.roof, Shade(style.roof, 0.7f), size, ridge.Roll(-slope));
                // Placed without the roll, so it stays upright. It is half of the ridge's cap,
                // from -0.01 to 0.17 across; the slope turned by 180 degrees brings the other
                // half.
                m.Group(ridge, [&] { m.Box(style.frame, {0.18f, 0.24f, size.y + 0.2f}, At(0.08f, 0.14f, 0), 0); });
            });
        }
    }
}

void AddGable(TownDesign& design, const Style& style, float z) {
    // Two right triangles that meet at the middle, the second turned round to face the other way.
    for (const float yaw : {0.f, 180.f}) {
        AddPiece(design.masonry, [&](ModelBuilder& m) {
            m.Extrude(style.bricks, {{0, 0}, {kWidth / 2, 0}, {0, style.rise}}, 0.2f, At(0, kWallHeight, z).Yaw(yaw));
        });
    }
}

void AddWalls(TownDesign& design, const Style& style) {
    constexpr float kLift = kWallHeight / 2;
    const auto panel = [&](float width, const Place& place) {
        AddPiece(design.masonry, [&](ModelBuilder& m) { DrawBrickwork(m, style.bricks, {width, kLift}, place); });
    };
    // Height is the outer loop, so the ten panels of the lower half come before the ten of the
    // upper.
    for (const float y : {0.f, kLift}) {
        for (const float side : kSides) {
            for (const float x : {-kBay, 0.f, kBay}) panel(kBay, At(x, y, side * kDepth / 2));
            for (const float z : kSides) panel(kSideBay, At(side * kWidth / 2, y, z * kSideBay / 2).Yaw(90));
        }
    }
    // The back gable alone; the front one is left to the building, which may want a false front
    // there.
    AddGable(design, style, -kFront);
}

TownDesign Shell(const Style& style) {
    TownDesign design;
    AddFrame(design, style);
    AddRoof(design, style);
    AddWalls(design, style);
    return design;
}

/// The tall flat face that hides the roof from the street, stepped up in the middle.
void AddFalseFront(TownDesign& design, const Style& style) {
    for (const float x : {-kBay, 0.f, kBay}) {
        // With a rise of 1.1 the ridge's cap ends at 2.8 + 1.1 + 0.08 + 0.26 = 4.24, and even the
        // side bays reach 2.8 + 1.5 = 4.3. A steeper roof such as the chapel's, with its rise of
        // 1.9, would stand above them.
        const float height = x == 0 ? 2.3f : 1.5f;
        AddPiece(design.masonry, [&](ModelBuilder& m) {
            DrawBrickwork(m, style.bricks, {kBay, height}, At(x, kWallHeight, kFront));
            m.Box(style.frame, {kBay + 0.3f, 0.22f, 0.5f}, At(x, kWallHeight + height, kFront));
        });
    }
}

void DrawWindows(ModelBuilder& m) {
    m.Mirrored([&] {
        // Mirrored into the two outer bays, which leaves the middle one to a door.
        DrawWindow(m, At(kBay, 1.4f, kFront - 0.12f).Scale(1.2f));
        for (const float z : kSides) DrawWindow(m, At(kWidth / 2 + 0.12f, 1.5f, z * kSideBay / 2).Yaw(-90));
    });
}

// Has to come last: the sign is placed from design.signAt, and the shell is stamped from the
// pieces present now, so one added later would be missing from it.
void Finish(TownDesign& design, Vec2 signSize, Drawing drawTrimmings) {
    design.trimmings = BuildModel("Trimmings", [&](ModelBuilder& m) {
        DrawWindows(m);
        DrawSignBoard(m, signSize, At(design.signAt + kForward * 0.09f));
        drawTrimmings(m);
    });
    design.shell = BuildModel("Shell", [&](ModelBuilder& m) {
        for (const ModelRef& piece : design.timber) m.Stamp(*piece);
        for (const ModelRef& piece : design.masonry) m.Stamp(*piece);
    });
}

TownDesign Saloon() {
    const Style style{.bricks = Rgb(0xCF5A40), .frame = kWoodDark, .roof = kTeal, .rise = 1.1f};
    TownDesign design = Shell(style);
    AddFalseFront(design, style);
    design.signAt = {0, 3.7f, kFront - 0.32f};
    Finish(design, {3.6f, 0.95f}, [](ModelBuilder& m) {
        m.Box(kInk, {1.4f, 2.1f, 0.1f}, At(0, 1.05f, kFront - 0.12f), 0);
        m.Extrude(kGold, StarOutline(0.34f, 0.16f), 0.1f, At(0, 4.6f, kFront - 0.18f));
        m.Mirrored([&] {
            // Half of a pair of swing doors. Starting 0.03 from the middle leaves a gap of 0.06
            // once mirrored, and the dark box behind shows through it as well as above and below.
            m.Extrude(kHay, {{0.03f, 0.5f}, {0.68f, 0.4f}, {0.68f, 1.35f}, {0.03f, 1.65f}}, 0.08f,
                      At(0, 0, kFront - 0.22f));
            DrawAwning(m, kTeal, {kBay - 0.1f, 0.8f}, At(kBay, 2.45f, kFront - 0.5f));
            DrawLantern(m, At(kBay / 2, 2.1f, kFront - 0.34f));
            for (const float x : {1.3f, 2.7f}) DrawPost(m, 0.8f, At(x, 0, kKerb + 0.1f), kWood, 0.16f);
            // Spans 1.15 to 2.85, so it passes both posts by 0.15.
            m.Box(kWoodDark, {1.7f, 0.12f, 0.2f}, At(2, 0.8f, kKerb + 0.1f));
        });
        DrawBarrel(m, At(-2.4f, 0, kFront - 0.7f));
    });
    return design;
}

TownDesign Bank() {
    const Style style{.bricks = Rgb(0x9DB0C4), .frame = kCream, .roof = Rgb(0x3F8F5A), .rise = 1.1f};
    TownDesign design = Shell(style);
    AddFalseFront(design, style);
    design.signAt = {0, 3.55f, kFront - 0.32f};
    Finish(design, {3.2f, 0.9f}, [](ModelBuilder& m) {
        DrawDoor(m, Rgb(0x3F8F5A), At(0, 0, kFront - 0.14f).Scale(1.15f));
        DrawEmblem(m, {GoodModel(Good::GoldenNugget), 20, kTealDark}, At(0, 4.7f, kFront - 0.3f));
        m.Box(kCream, {kWidth + 0.3f, 0.22f, 0.9f}, At(0, kWallHeight, kFront - 0.45f));
        m.Mirrored([&] {
            for (const float x : {kBay / 2, kWidth / 2 - 0.1f}) {
                // Centred at half its height, the column runs from the ground to 2.8, where the
                // cream ledge hides its top.
                m.Cylinder(kMilk, 0.18f, kWallHeight, At(x, kWallHeight / 2, kFront - 0.65f));
                m.Box(kStoneLight, {0.52f, 0.3f, 0.52f}, At(x, 0.15f, kFront - 0.65f));
            }
            m.Sphere(kGold, 0.2f, At(kWidth / 2 - 0.1f, 4.6f, kFront));
        });
        DrawCrate(m, At(2, 0, kKerb + 0.45f).Yaw(15));
    });
    return design;
}

// The foot is the middle of the base block, which reaches 0.6 up and down from it. The posts stand
// on its top and end at 1.6, where the roof begins: 2.2 less half of 1.2.
void AddSteeple(TownDesign& design, const Style& style, Vec3 foot) {
    AddPiece(design.masonry, [&](ModelBuilder& m) { m.Box(style.bricks, {1.3f, 1.2f, 1.3f}, At(foot)); });
    AddPiece(design.masonry, [&](ModelBuilder& m) {
        m.Group(At(foot), [&] {
            m.Around(4, [&](int) { DrawPost(m, 1, At(0.52f, 0.6f, 0.52f), style.frame, 0.2f); });
            m.Cone(style.roof, 1.15f, 0.04f, 1.2f, At(0, 2.2f, 0).Yaw(45), 4);
        });
    });
}

TownDesign Chapel() {
    const Style style{.bricks = kCream, .frame = kWood, .roof = kPlum, .rise = 1.9f};
    // Used for the masonry and the trimmings alike, so the bell and the cross stay in line with
    // the steeple. The base spans 3.9 to 5.1 in height and so sits astride the ridge at 4.7.
    constexpr Vec3 kSteeple{0, kWallHeight + 1.7f, kFront + 0.85f};
    TownDesign design = Shell(style);
    AddGable(design, style, kFront);
    AddSteeple(design, style, kSteeple);
    design.signAt = {0, 2.85f, kFront - 0.36f};
    Finish(design, {2.8f, 0.8f}, [&](ModelBuilder& m) {
        DrawDoor(m, kPlum, At(0, 0, kFront - 0.14f).Scale(1.15f));
        m.Ring(kGold, 0.34f, 0.07f, At(0, 3.85f, kFront - 0.14f).Pitch(90), 10);
        m.Cylinder(kBlueLight, 0.32f, 0.06f, At(0, 3.85f, kFront - 0.12f).Pitch(90));
        m.Group(At(kSteeple), [&] {
            m.Lathe(kGold, {{0, 0}, {0.4f, 0}, {0.27f, 0.2f}, {0.22f, 0.55f}, {0, 0.7f}}, At(0, 0.75f, 0));
            m.Box(kGold, {0.1f, 0.8f, 0.1f}, At(0, 3.1f, 0), 0);
            m.Box(kGold, {0.46f, 0.1f, 0.1f}, At(0, 3.22f, 0), 0);
        });
        m.Mirrored([&] { DrawLantern(m, At(kBay / 2, 1.9f, kFront - 0.34f)); });
    });
    return design;
}

}  // namespace

TownDesign DesignOf(TownBuilding building) {
    // What the list of a design's models does not tell, learnt as it is first drawn; the same every time.
    struct Layout {
        std::ptrdiff_t timber = 0;
        Vec3 signAt;
    };
    static std::vector<Layout> layouts(AllValues<TownBuilding>().size());
    Layout& layout = layouts[int(building)];
    // The shell, the trimmings, the timber and the masonry.
    const std::vector<ModelRef>& models = KeptModels(
        [&] {
            // Indexed by TownBuilding, so the order has to match the enum's.
            constexpr TownDesign (*kDraw[])() = {Bank, Chapel, Saloon};
            const TownDesign design = kDraw[int(building)]();
            // Stored while the list is drawn, because a later call that finds the models kept does
            // not come through here.
            layout = {.timber = std::ssize(design.timber), .signAt = design.signAt};
            std::vector<ModelRef> all{design.shell, design.trimmings};
            all.insert(all.end(), design.timber.begin(), design.timber.end());
            all.insert(all.end(), design.masonry.begin(), design.masonry.end());
            return all;
        },
        NameOf(building));
    // Undoes the order in which the list was filled. The saloon has 24 timber and 25 masonry
    // pieces, so of its 51 models 2 to 25 are timber and 26 to 50 masonry.
    const auto timber = models.begin() + 2;
    return {.timber = {timber, timber + layout.timber},
            .masonry = {timber + layout.timber, models.end()},
            .shell = models[0],
            .trimmings = models[1],
            .signAt = layout.signAt};
}

ModelRef FinishedBuilding(TownBuilding building) {
    return BuildModel("Town building", [&](ModelBuilder& m) {
        // The shell already holds the timber and the masonry, so the separate pieces are not
        // stamped again.
        m.Stamp(*DesignOf(building).shell);
        m.Stamp(*DesignOf(building).trimmings);
    });
}

// Merges the pieces into one model around their common middle and returns that middle with it, so
// the caller can put the model back where the pieces stood.
JoinedPieces JoinPieces(std::span<const ModelRef> pieces) {
    Vec3 center = kZero;
    // A mean in which each piece counts the same whatever its size: middles at x = 0, 0 and 3 give
    // 1. As the division is inside the loop, an empty span leaves the centre at zero.
    for (const ModelRef& piece : pieces) center += piece->ComputeBounds().Center() / float(pieces.size());
    const auto draw = [&](ModelBuilder& m) {
        for (const ModelRef& piece : pieces) m.Stamp(*piece, At(-center));
    };
    return {BuildModel("Part", draw), center};
}

}  // namespace art
