/*
 * Builds small pieces of land from content text and inspects the result in two ways: by counting
 * mesh corners inside boxes to see what grows where, and by asking the navigation where one can
 * walk. Each test adds its features to the same square of 40 by 40 walkable units round the
 * origin.
 */
#include "scenes/land/Land.h"

#include <algorithm>
#include <tuple>

#include "engine/EngineTest.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ModelRenderer.h"

namespace scenes {
namespace {

class LandTest : public EngineTest {
protected:
    static GameObject& Build(const std::string& features, const std::vector<Clearing>& clearings = {}) {
        // The features follow as further top-level keys of the same document, so they have to
        // start at the left margin.
        const std::string text = "walkable: [[-20, -20], [20, -20], [20, 20], [-20, 20]]\n" + features;
        return Instantiate(
            [&](GameObject& root) { BuildLand(root, ContentNode::Parse(text, "land.yaml"), clearings); });
    }

    /// The corners of what a model has standing on a rectangle of ground.
    static int CountWithin(GameObject& land, std::string_view model, Vec2 center, Vec2 size) {
        // The box is centred at ground level and reaches 10 units up and 10 down, so corners count
        // by their place on the ground whatever the height of what grows there.
        const Bounds box = Bounds::Around({center.x, 0, center.y}, {size.x, 20, size.y});
        const Mesh& mesh = land.Child(model).Get<ModelRenderer>().Model()->parts.front().mesh;
        return int(std::ranges::count_if(mesh.vertices, [&](const Vertex& at) { return box.Contains(at.position); }));
    }
    /// Where a model's corners stand, farther than `distance` from `point` on the ground, in a fixed order.
    static std::vector<Vec3> CornersAwayFrom(GameObject& land, std::string_view model, Vec2 point, float distance) {
        std::vector<Vec3> corners;
        for (const Vertex& at : land.Child(model).Get<ModelRenderer>().Model()->parts.front().mesh.vertices) {
            if (glm::distance(Vec2{at.position.x, at.position.z}, point) > distance) corners.push_back(at.position);
        }
        // The order of corners in a mesh may shift when something is added, so both lists are
        // sorted before they are compared.
        std::ranges::sort(corners, [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
        return corners;
    }
    // With a reach of just 0.1, the point itself has to be walkable and not merely lie near
    // walkable ground.
    static bool IsWalkable(float x, float z) { return Navigation::SamplePosition({x, 0, z}, 0.1f).has_value(); }
};

// The boxes lie a little inside what they test. The path covers depths -12 to -8, and its boxes
// stay within -11 to -9. The first clearing is 16 by 8 but turned by 90 degrees, so it covers 8 by
// 16 and takes a box of 6 by 14.
TEST_F(LandTest, NothingIsStrewnOnPathsOrClearingsAndOnlyGrassInYards) {
    GameObject& land = Build(
        "paths: [{through: [[-50, -10], [50, -10]], width: 4}]",
        {{.center = {-10, 8}, .size = {16, 8}, .yaw = 90}, {.center = {10, 8}, .size = {14, 14}, .keepsGrass = true}});
    EXPECT_EQ(CountWithin(land, "Tufts", {0, -10}, {60, 2}), 0);
    EXPECT_EQ(CountWithin(land, "Scenery", {0, -10}, {60, 1}), 0);
    EXPECT_EQ(CountWithin(land, "Tufts", {-10, 8}, {6, 14}), 0);
    EXPECT_GT(CountWithin(land, "Tufts", {10, 8}, {13, 13}), 0);
    EXPECT_EQ(CountWithin(land, "Scenery", {10, 8}, {13, 13}), 0);
}

// The trolley's riders go by on the railway, and a tree on the camera's side of it would stand in front of them.
TEST_F(LandTest, NothingWildGrowsOnTheCamerasSideOfARailway) {
    GameObject& land = Build("rim: []\nrails: [{through: [[-60, 30], [60, 30]]}]");
    // This box spans depths 24.25 to 28.75, just before the rails at 30. The next one, from 33 to
    // 37, lies behind them and proves that the zero isn't due to bare land.
    EXPECT_EQ(CountWithin(land, "Scenery", {0, 26.5f}, {80, 4.5f}), 0);
    EXPECT_GT(CountWithin(land, "Scenery", {0, 35}, {80, 4}), 0) << "Nothing wild grows here at all";
}

TEST_F(LandTest, WaterFencesAndPropsBlockTheWayAndAPathCrossesACreek) {
    Build(R"(
flora: {shrubs: []}
ponds: [{at: [-10, 10], size: [6, 4]}]
creeks: [{through: [[0, -30], [0, 30]], width: 2}]
paths: [{through: [[-20, -10], [20, -10]], width: 2}]
fences: [{through: [[6, 4], [12, 10]]}]
props: [{prop: Windmill, at: [10, -3]}])");
    RunFrames();
    EXPECT_FALSE(IsWalkable(-10, 10));
    EXPECT_FALSE(IsWalkable(0, 5));
    // The point lies on the fence itself, which climbs one for one from (6, 4) to (12, 10).
    EXPECT_FALSE(IsWalkable(11, 9));
    EXPECT_FALSE(IsWalkable(10, -3));
    // Two units outside the walkable square, which ends at 20.
    EXPECT_FALSE(IsWalkable(22, 0));

    const NavPath across = Navigation::FindPath({-3, 0, 5}, {3, 0, 5});
    EXPECT_TRUE(across.complete);
    // The two points are 6 apart with the creek between them. The path crosses it at depth -10, 15
    // units away, so a way there and back is near 30, and a length above 25 shows that the creek
    // was crossed at the path.
    EXPECT_GT(across.Length(), 25);
}

// Content is tuned against what grows round it; a barrel put up at one end must not reshuffle the other.
TEST_F(LandTest, AThingPutUpChangesOnlyWhatGrowsRoundIt) {
    // Ends inside the list of props, so that the barrel's line below simply becomes its next
    // entry.
    const std::string common =
        "heights: [{form: Mesa, at: [14, 14], size: [6, 5], height: 3}]\nprops:\n"
        "  - {prop: Tree, at: [5, 5]}\n";
    GameObject& before = Build(common);
    GameObject& after = Build(common + "  - {prop: Barrel, at: [-12, -12]}\n");
    for (const char* model : {"Scenery", "Tufts"}) {
        const std::vector<Vec3> away = CornersAwayFrom(before, model, {-12, -12}, 6);
        // Without enough corners, two empty lists would count as equal and prove nothing.
        EXPECT_GT(away.size(), 1000u) << model;
        EXPECT_TRUE(away == CornersAwayFrom(after, model, {-12, -12}, 6)) << model << " changed far from the barrel";
    }
}

TEST_F(LandTest, RefusesWhatCannotBeLaidOut) {
    // In turn: a path of a single point, a pond of no width, a prop name that isn't accepted, a
    // density of zero and a key that isn't accepted.
    for (const char* broken : {"paths: [{through: [[0, 0]]}]", "ponds: [{at: [0, 0], size: [0, 4]}]",
                               "props: [{prop: Palm, at: [0, 0]}]", "flora: {density: 0}", "lawn: []"}) {
        EXPECT_THROW(Build(broken), ContentError) << broken;
    }
}

}  // namespace
}  // namespace scenes
