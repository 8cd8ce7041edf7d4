/*
 * Builds small models in code and checks their geometry through numbers that can be worked out by
 * hand: volumes, offset outlines, bounds, reach and a few pixels of a rendered icon. Shapes go
 * through a builder into the meshes of named parts, and the tests read those meshes either
 * directly or through the model's queries. Groups, mirrors and parts are nested around the shapes
 * to show that placement does not change the result.
 */
#include "engine/model/ModelBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/model/Icon.h"

namespace engine {
namespace {

constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kBlue = Rgb(0x0000FF);

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices.at(mesh.indices[i + n]).position; };
        // Sums the signed tetrahedra between the origin and each triangle. A triangle wound the
        // other way subtracts its share, and the position of the origin cancels out only if the
        // surface is closed. The index count must be a multiple of three.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(ModelBuilderTest, SolidsAreClosedAndFaceOutwardsAlsoInAMirror) {
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Expected volumes follow from the sizes: the cone is pi * 1 * 3 / 3, the sphere 4/3 * pi * 1
    // * 1 * 3, the ring 2 * pi^2 * 2 * 0.5^2, the tube pi * 0.1^2 * 10, and the extruded L has
    // area 3 and depth 2. A circle of 48 sides loses about 0.3 % of its area, well within the
    // tolerance of 1.5 %.
    const struct {
        const char* name;
        std::function<void(ModelBuilder&)> draw;
        float volume;
    } solids[] = {
        {"plain box",
         [](auto& m) {
             m.Box(kRed, {1, 2, 3}, At(), 0);
         },
         6},
        {"bevelled box",
         [](auto& m) {
             m.Box(kRed, {1, 2, 3});
         },
         6},
        {"rounded box",
         [](auto& m) {
             m.RoundedBox(kRed, {1, 2, 3});
         },
         5.94f},
        {"cone", [](auto& m) { m.Cone(kRed, 1, 0, 3, At(), 48); }, kPi},
        {"rod pointing down", [](auto& m) { m.Rod(kRed, kUp, kZero, 1, 48); }, kPi},
        {"sphere", [](auto& m) { m.Sphere(kRed, Vec3(1, 1, 3), At(), 48); }, 4 * kPi},
        {"rock", [](auto& m) { m.Rock(kRed, kOne); }, 2.536f},
        {"ring", [](auto& m) { m.Ring(kRed, 2, 0.5f, At(), 48, 48); }, kPi * kPi},
        {"tube",
         [](auto& m) {
             m.Tube(kRed, {kZero, kUp * 5.0f, kUp * 10.0f}, 0.1f, 8, 48);
         },
         kPi / 10},
        {"concave extrusion", [&](auto& m) { m.Extrude(kRed, clockwiseL, 2); }, 6},
    };
    for (const auto& solid : solids) {
        const ModelRef pair = BuildModel("Pair", [&](ModelBuilder& m) {
            // The group moves the solid off the origin, where a missing face would spoil the
            // volume. The mirror draws it twice, hence the division by 2; a mirrored copy with its
            // winding left unturned would count as negative and cancel the other one.
            m.Mirrored([&] { m.Group(At(5, 4, 3).Yaw(30), [&] { solid.draw(m); }); });
        });
        EXPECT_NEAR(VolumeOf(pair->parts[0].mesh) / 2, solid.volume, solid.volume * 0.015f) << solid.name;
    }
}

TEST(ModelBuilderTest, AGrownOutlineKeepsItsEdgesParallelAtTheirDistanceWhicheverWayItRuns) {
    const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Every edge moves out by 0.5, so the inner corner (1, 1) goes to (1.5, 1.5) just as the outer
    // corner (0, 0) goes to (-0.5, -0.5).
    const Outline grownL{{-0.5f, -0.5f}, {-0.5f, 2.5f}, {1.5f, 2.5f}, {1.5f, 1.5f}, {2.5f, 1.5f}, {2.5f, -0.5f}};
    for (const bool reversed : {false, true}) {
        Outline outline = clockwiseL;
        Outline expected = grownL;
        if (reversed) {
            // Running the outline backwards flips its orientation. A positive distance must still
            // mean outwards, and the points must keep the order they were given in.
            std::ranges::reverse(outline);
            std::ranges::reverse(expected);
        }
        const Outline grown = Grown(outline, 0.5f);
        ASSERT_EQ(grown.size(), expected.size());
        for (std::size_t i = 0; i < grown.size(); ++i) {
            EXPECT_NEAR(grown[i].x, expected[i].x, 1e-5f) << i;
            EXPECT_NEAR(grown[i].y, expected[i].y, 1e-5f) << i;
        }
        const Outline shrunk = Grown(grown, -0.5f);
        for (std::size_t i = 0; i < shrunk.size(); ++i) EXPECT_NEAR(glm::distance(shrunk[i], outline[i]), 0, 1e-5f);
    }
    // A sharp tip moves out along its middle, as far as keeps both its edges half a unit out.
    const Outline tip = Grown({{0, 0}, {1, 2}, {-1, 2}}, 0.5f);
    EXPECT_NEAR(tip[0].x, 0, 1e-5f);
    // Half the angle at the tip has a sine of 1/sqrt(5), and a corner moves by distance / sine,
    // here 0.5 * sqrt(5), about 1.12.
    EXPECT_NEAR(tip[0].y, -0.5f * std::sqrt(5.f), 1e-5f);
}

TEST(ModelBuilderTest, PartsLeaveShapesWhereGroupsWouldAndCarryNoScale) {
    // Uneven scale under two turns makes the order of the transforms matter, so a wrong order
    // would show in the bounds.
    const Place pivot = At(1, 2, 0).Roll(30).Yaw(20).Scale(1, 2, 3);
    const auto build = [&](bool asParts) {
        return BuildModel("Arms", [&](ModelBuilder& m) {
            const auto arm = [&] { m.Rod(kRed, kZero, {1, 0.5f, 0.2f}, 0.1f); };
            m.Group(At().Scale(0.5f),
                    [&] { m.Mirrored([&] { asParts ? m.Part("Arm", pivot, arm) : m.Group(pivot, arm); }); });
        });
    };
    const ModelRef jointed = build(true);
    // Stamping puts the jointed model, with each part at its rest pose, into a new one, so its
    // bounds can be compared with those of the model built from plain groups.
    const Bounds stamped = BuildModel("Copy", [&](ModelBuilder& m) { m.Stamp(*jointed); })->ComputeBounds();
    const Bounds expected = build(false)->ComputeBounds();
    EXPECT_LT(Distance(stamped.min, expected.min) + Distance(stamped.max, expected.max), 1e-4f);

    const Pose& left = jointed->parts.at(jointed->FindPart("ArmLeft")).rest;
    // The pivot (1, 2, 0) is halved by the outer group to (0.5, 1, 0) and mirrored in x. The scale
    // must have gone into the mesh, as the rest pose keeps a scale of one.
    EXPECT_EQ(left.position, Vec3(-0.5f, 1, 0));
    EXPECT_EQ(left.scale, kOne);
}

TEST(ModelBuilderTest, AModelReachesAsFarAsItsPartsBelowAHeightGoIncludingWhatCrossesIt) {
    // A post with an arm that reaches out above a walker's head, and a pole that leans out from the ground.
    const ModelRef lamp = BuildModel("Lamp", [](ModelBuilder& m) {
        m.Box(kRed, {0.2f, 2, 0.2f}, At(0, 1, 0), 0);
        m.Part("Arm", At(0, 1.9f, 0), [&] { m.Box(kRed, {0.1f, 0.1f, 1.2f}, At(0, 0, 0.6f), 0); });
    });
    const ModelRef pole = BuildModel("Pole", [](ModelBuilder& m) { m.Rod(kRed, kZero, {-2, 2, 0}, 0.05f, 4); });
    // The arm spans heights 1.85 to 1.95, so below 1.8 only the post counts, out to its corner at
    // (0.1, 0.1). Below 2.5 the far corner of the arm does, at (0.05, 1.2).
    EXPECT_NEAR(lamp->ReachBelow(1.8f), std::hypot(0.1f, 0.1f), 1e-4f);
    EXPECT_NEAR(lamp->ReachBelow(2.5f), std::hypot(0.05f, 1.2f), 1e-4f);
    // The pole leans at 45 degrees, so at height 1 its axis is 1 out, although the tip reaches 2.
    // Triangles that cross the height have to be cut there; the tolerance covers the rod's
    // thickness, 0.05 * sqrt(2) = 0.07 when measured level.
    EXPECT_NEAR(pole->ReachBelow(1), 1, 0.08f);
    EXPECT_NEAR(pole->ReachBelow(3), 2, 0.08f);
}

TEST(ModelBuilderTest, APartsBoundsBelowAHeightCountHiddenPartsWithinItAndOnlyWhatLiesAmongTheGivenBox) {
    const ModelRef house = BuildModel("House", [](ModelBuilder& m) {
        m.Box(kRed, {4, 2, 2}, At(0, 1, 0), 0);
        m.HiddenPart("Upgrade", At(), [&] {
            m.Mirrored([&] { m.Box(kRed, {0.4f, 2, 0.4f}, At(2.1f, 1, -1), 0); });
            m.Part("Flag", At(0, 3, 0), [&] { m.Box(kRed, {3, 0.5f, 0.1f}, At(), 0); });
        });
    });
    // Each post is 0.4 wide around x = 2.1 and z = -1, so the pair reaches to 2.3 in x and -1.2 in
    // z. The flag, from 2.75 to 3.25, lies wholly above this height and adds nothing.
    const Bounds posts = house->BoundsBelow("Upgrade", 1.5f);
    EXPECT_NEAR(posts.max.x, 2.3f, 1e-4f);
    EXPECT_NEAR(posts.min.x, -2.3f, 1e-4f);
    EXPECT_NEAR(posts.min.z, -1.2f, 1e-4f);
    EXPECT_NEAR(posts.max.y, 1.5f, 1e-4f);  // Cut where its sides cross the height.
    EXPECT_NEAR(house->BoundsBelow("Upgrade", 4).max.y, 3.25f, 1e-4f) << "the flag is within the upgrade";

    // The box starts at x = 0 and leaves out the left post, so the smallest x is the inner side of
    // the right one, 2.1 - 0.2.
    const Bounds rightPost = house->BoundsBelow("Upgrade", 1.5f, {{0, -10, -10}, {10, 10, 10}});
    EXPECT_NEAR(rightPost.min.x, 1.9f, 1e-4f);
    // Nothing of the part below the height and an unknown name both give empty bounds rather than
    // an error.
    EXPECT_TRUE(house->BoundsBelow("Flag", 1.5f).IsEmpty());
    EXPECT_TRUE(house->BoundsBelow("No such part", 10).IsEmpty());
}

TEST(ModelBuilderTest, APartNameCannotBeUsedTwice) {
    ModelBuilder m("Twins");
    m.Marker("Seat", At());
    EXPECT_THROW(m.Marker("Seat", At()), std::logic_error);
}

TEST(IconTest, ShowsTheNearestShownSurfaceInsideAnInkLine) {
    const ModelRef model = BuildModel("Balls", [](ModelBuilder& m) {
        m.Sphere(kRed, 1, At(), 16);
        m.Sphere(kBlue, 1, At(0, 0, 3), 16);
        // Larger than the red ball and in front of it: if hidden parts were drawn, the middle
        // pixel would be white and its blue would not be 0.
        m.HiddenPart("Cover", At(0, 0, -3), [&] { m.Sphere(kWhite, 2); });
    });
    const IconView front{.yaw = 0, .pitch = 0, .outline = 0.1f};
    const Bitmap icon = RenderIcon(*model, 64, front);
    EXPECT_GT(icon.At(32, 32).r, 200);
    EXPECT_EQ(icon.At(32, 32).b, 0);
    EXPECT_EQ(icon.At(4, 32), Pack(front.ink));
    EXPECT_EQ(icon.At(2, 2).a, 0);

    // From behind, the blue ball is the nearer one. A model without any shapes must still give an
    // icon, with a transparent middle.
    EXPECT_EQ(RenderIcon(*model, 64, {.yaw = 180, .pitch = 0}).At(32, 32).r, 0);
    EXPECT_EQ(RenderIcon(*ModelBuilder("Nothing").Finish(), 64).At(32, 32).a, 0);
}

}  // namespace
}  // namespace engine
