/*
 * Runs agents, obstacles and path queries together on a flat rectangular surface and checks where
 * agents end up and what the queries answer. The fixture lays the ground; a test adds boxes, round
 * obstacles or further surfaces and then either runs frames, so that agents walk to their
 * destinations, or moves an agent directly step by step. Obstacles that appear, move or go away
 * change the ground for agents and queries alike. Positions are often compared exactly, because an
 * agent that arrives must stand on its very point.
 */
#include "engine/navigation/Navigation.h"

#include "engine/EngineTest.h"
#include "engine/model/Outlines.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"

namespace engine {
namespace {

class NavigationTest : public EngineTest {
protected:
    // Centred on the origin, so the ground runs from -50 to 50 in x and from -40 to 40 in z;
    // several tests rely on these edges.
    NavigationTest() { NewObject().Add<NavSurface>({.areas = {RectangleOutline({0, 0}, {100, 80})}}); }

    template <class T>
    static T& New(typename T::Setup setup, Vec3 position, float yaw = 0) {
        // The component is added while the object is being made, with the position and yaw given
        // in the same call. The word `template` is needed because the type of the result depends
        // on T.
        return Instantiate([&](GameObject& self) { self.Add<T>(setup); }, nullptr, position, Yaw(yaw))
            .template Get<T>();
    }
    static NavAgent& NewAgent(Vec3 position) { return New<NavAgent>({.speed = 5}, position); }
    static NavObstacle& NewBox(Vec3 position, Vec2 size, float yaw = 0) {
        return New<NavObstacle>({.size = size}, position, yaw);
    }
    /// A fence along x = 0 from edge to edge, with a gate at z = 10.
    static NavObstacle& NewGatedFence() {
        // The lower piece covers z from -40 to 8 and the upper one from 12 to 40, which leaves
        // exactly the 4 units that the gate fills.
        NewBox({0, 0, -16}, {0.2f, 48});
        NewBox({0, 0, 26}, {0.2f, 28});
        return NewBox({0, 0, 10}, {0.2f, 4});
    }
    // The small radius lets a point on the very rim of the ground count in spite of rounding.
    static bool IsWalkable(Vec3 point) { return Navigation::SamplePosition(point, 0.02f).has_value(); }

    // Also checks that the agent stays on walkable ground in each frame. The frame limit ends the
    // wait for an agent that never arrives, so callers still have to check the position. A failed
    // ASSERT leaves only this helper, not the test.
    void RunToEnd(const NavAgent& agent) {
        for (int frame = 0; frame < 1200 && agent.HasPath(); ++frame) {
            RunFrames();
            ASSERT_TRUE(IsWalkable(agent.Position()));
        }
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleAndEndsExactlyOnItsPoint) {
    NewBox(kZero, {2, 8}, 30);
    NavAgent& agent = NewAgent({-6, 0, 0});
    agent.SetDestination({6.37f, 1, 0.11f});
    // The straight way is about 12.4 long; the rest is the detour round the turned box.
    EXPECT_NEAR(agent.RemainingDistance(), 15.3f, 0.7f);
    RunFor(1);
    EXPECT_NEAR(Length(agent.Velocity()), 5, 0.1f);
    EXPECT_GT(glm::dot(agent.Object().Forward(), Normalized(agent.Velocity())), 0.9f);

    RunToEnd(agent);
    // The destination was given at height 1, but the agent ends on the ground at height 0.
    EXPECT_EQ(agent.Position(), Vec3(6.37f, 0, 0.11f));
    EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(NavigationTest, ItStopsJustInsideItsStoppingDistanceAndWaitsWhileStopped) {
    NavAgent& agent = NewAgent(kZero);
    agent.SetStoppingDistance(2);
    agent.SetDestination({7, 0, 3});
    agent.SetStopped(true);
    RunFor(0.5f);
    EXPECT_EQ(agent.Position(), kZero);

    agent.SetStopped(false);
    RunToEnd(agent);
    EXPECT_LE(Distance(agent.Position(), {7, 0, 3}), 2);
    // The lower bound matters as much as the upper one: the agent must use up the way to the
    // stopping distance and not halt early.
    EXPECT_GT(Distance(agent.Position(), {7, 0, 3}), 1.99f);
}

TEST_F(NavigationTest, RepeatingOrMovingTheDestinationDoesNotSlowItDown) {
    NewBox({10, 0, 20}, {2, 6});
    NavAgent& once = NewAgent({0, 0, 0});
    NavAgent& nagged = NewAgent({0, 0, 5});
    NavAgent& chaser = NewAgent({0, 0, 20});
    once.SetDestination({30, 0, 0});
    Vec3 quarry{15, 0, 20};
    for (int frame = 0; frame < 240; ++frame) {
        nagged.SetDestination({30, 0, 5});
        // The quarry moves before it is handed over, so the final value of `quarry` is also the
        // last destination set. It gains 0.04 in each of 240 frames, 9.6 in all, while the chaser
        // has to get round the box.
        chaser.SetDestination(quarry += Vec3(0.04f, 0, 0));
        RunFrames();
        // The first 20 frames leave room for speeding up, but even then the agent may not stand
        // still.
        ASSERT_GT(Length(chaser.Velocity()), frame < 20 ? 0 : 4);
    }
    // Both walk 30 units along x in separate lanes, so setting the same destination again in every
    // frame must not cost any distance at all.
    EXPECT_EQ(nagged.Position().x, once.Position().x);
    RunToEnd(chaser);
    EXPECT_EQ(chaser.Position(), quarry);
}

TEST_F(NavigationTest, AGateThatClosesHoldsItUpUntilItOpensAgain) {
    NavObstacle& gate = NewGatedFence();
    gate.SetEnabled(false);
    NavAgent& agent = NewAgent({-3, 0, 10});
    agent.SetDestination({5, 0, 2});
    // At speed 5 the agent covers at most 2.5 in this time and is still on the near side of the
    // fence, 3 away, when the gate closes.
    RunFor(0.5f);
    gate.SetEnabled(true);
    RunFor(4);
    EXPECT_FALSE(agent.IsPathComplete());
    // Shut out, it goes to the point on its own side nearest the destination. The fence's face is
    // at x = -0.1 and the agent keeps about 0.3 from it, hence -0.4.
    EXPECT_LT(Distance(agent.Position(), {-0.4f, 0, 2}), 0.15f);

    // Deactivating the whole object opens the gate just as disabling the component does. The agent
    // resumes by itself, without a new SetDestination.
    gate.Object().SetActive(false);
    RunFor(5);
    EXPECT_EQ(agent.Position(), Vec3(5, 0, 2));
}

TEST_F(NavigationTest, ACoveredDestinationIsApproachedAndTakenOnceItIsFree) {
    NavObstacle& barrel = New<NavObstacle>({.radius = 1}, {5, 0, 0});
    NavAgent& agent = NewAgent(kZero);
    agent.SetDestination({5, 0, 0.5f});
    RunToEnd(agent);
    // The barrel's radius of 1 and the clearance of 0.3 put the nearest free point 1.3 from its
    // centre. The destination is 0.5 from the centre on the same side, which leaves 0.8.
    EXPECT_NEAR(Distance(agent.Position(), {5, 0, 0.5f}), 0.8f, 0.17f);

    barrel.Object().MoveTo({15, 0, 0}, 0.5f);
    RunFor(2);
    // The agent remembers the point that was asked for, not the substitute it reached, and the
    // barrel closes the ground at its new place as well.
    EXPECT_EQ(agent.Position(), Vec3(5, 0, 0.5f));
    EXPECT_FALSE(IsWalkable({15, 0, 0}));
}

TEST_F(NavigationTest, ABuildingPutsWhoeverStandsThereOutInTheOpen) {
    // Together with the building added later, these three boxes enclose a nook from x = 2 to 3.25
    // and z = -1.5 to 1.5. It is the free ground closest to the agent, but there is no way out of
    // it.
    NewBox({3.75f, 0, 0}, {1, 6});
    NewBox({3, 0, 2}, {2, 1});
    NewBox({3, 0, -2}, {2, 1});
    NavAgent& agent = NewAgent({1.5f, 0, 0});
    RunFrames();
    NewBox(kZero, {4, 6});
    RunFrames();
    ASSERT_TRUE(IsWalkable({2.6f, 0, 0})) << "The nearest ground is a nook behind the building";
    EXPECT_TRUE(IsWalkable(agent.Position()));
    // Walkable ground alone is not enough: the agent must be put where the rest of the surface can
    // be reached.
    EXPECT_TRUE(Navigation::CanReach(agent.Position(), {20, 0, 20}));
}

TEST_F(NavigationTest, MovingSlidesAlongAFenceAtAnyAngleAndNeverThroughIt) {
    NavAgent& agent = NewAgent(kZero);
    for (float yaw = 0; yaw < 360; yaw += 13) {
        const Vec3 across = Yaw(yaw) * kRight;
        const Vec3 along = Yaw(yaw) * kForward;
        NavObstacle& fence = NewBox(kZero, {0.05f, 60}, yaw);
        agent.Warp(-across);
        for (int step = 0; step < 200; ++step) agent.Move((across + along) * 0.05f);
        // One move of 3 units, far more than the fence's thickness of 0.05, so the whole way has
        // to be checked and not just its end.
        agent.Move(across * 3.f);
        // 200 steps of 0.05 add up to 10 along the fence; the part of each step that presses
        // against it must not slow the slide much.
        EXPECT_NEAR(glm::dot(agent.Position(), along), 10, 1.5f) << yaw;
        EXPECT_LT(glm::dot(agent.Position(), across), 0) << yaw;
        // Leaves the ground free for the next angle, as all the fences cross the same point.
        fence.SetEnabled(false);
    }
}

TEST_F(NavigationTest, WhoeverAsksTheWayAtEveryStepGetsPastARowOfStalls) {
    // A thumb following the arrows asks again at every step. Sent round one end of a stall and, one step on, round
    // the other, it would stand still at the stall's side.
    for (const float x : {-5.9f, 0.4f, 6.6f}) NewBox({x, 0, -27}, {3.1f, 1.4f});
    NewBox({-16.3f, 0, -33.4f}, {7.4f, 0.24f});
    // Packed as x, z and radius, not as a position.
    for (const Vec3& barrel : {Vec3(-12.2f, -32.6f, 0.15f), Vec3(-12.8f, -24.2f, 0.2f), Vec3(-13.8f, -31.2f, 0.5f),
                               Vec3(-8, -31.2f, 0.36f), Vec3(-6.5f, -31.7f, 0.3f), Vec3(2.4f, -33.1f, 0.2f)}) {
        New<NavObstacle>({.radius = barrel.z}, {barrel.x, 0, barrel.y});
    }
    NavAgent& agent = NewAgent(kZero);
    RunFrames();
    const Vec3 goal{-14, 0, -27};
    for (float z = -27.9f; z <= -26; z += 0.1f) {
        agent.Warp({2.3f, 0, z});
        // Read back after the warp, as the agent may have been set down a little beside the point
        // asked for.
        const Vec3 start = agent.Position();
        const NavPath way = Navigation::FindPath(start, goal);
        if (std::abs(z - goal.z) > 0.5f) {
            // corners[0] is the start, so corners[1] is the first turn. Within 0.5 of the stall's
            // middle line both ends are about equally far, so either is accepted there.
            EXPECT_EQ(way.corners[1].z > goal.z, z > goal.z) << "The way from z = " << z << " rounds the far end";
        }
        int steps = 0;
        for (; steps < 400 && DistanceXZ(agent.Position(), goal) > 0.1f; ++steps) {
            const NavPath path = Navigation::FindPath(agent.Position(), goal);
            const Vec3 next = path.corners[1];
            // The step is cut short at the next corner, so the agent does not overshoot it.
            agent.Move(Normalized(Flat(next - agent.Position())) * std::min(0.08f, DistanceXZ(next, agent.Position())));
        }
        // A way of 16 units takes 200 steps of 0.08; ten more are allowed for the turns. Swinging
        // between the two ends of a stall would use up far more.
        EXPECT_LT(steps, way.Length() / 0.08f + 10) << "Held up from z = " << z;
    }
}

TEST_F(NavigationTest, MovingShowsInTheVelocityAndEndsInACorner) {
    NavAgent& agent = NewAgent({49, 0, 39});
    // A distance of speed times frame time, so that the velocity reads 3.
    agent.Move(kRight * 3.f * kFrame);
    RunFrames();
    EXPECT_NEAR(agent.Velocity().x, 3, 0.01f);

    for (int frame = 0; frame < 30; ++frame) {
        agent.Move({0.1f, 0, 0.07f});
        RunFrames();
    }
    // 30 moves ask for 3 in x and 2.1 in z, with 1 or less left to each edge. The agent stops in
    // the corner itself, and its velocity is zero because it follows the way really covered, not
    // the move asked for.
    EXPECT_EQ(agent.Position(), Vec3(50, 0, 40));
    EXPECT_EQ(agent.Velocity(), kZero);
}

TEST_F(NavigationTest, AnIdleOrDisabledAgentLetsGoOfItsObject) {
    NavAgent& agent = NewAgent({60, 1, 0});
    RunFrames();
    // Placed 10 beyond the edge, the new agent is drawn in to the nearest ground.
    EXPECT_LT(Distance(agent.Position(), {50, 0, 0}), 0.01f);
    agent.Object().SetPosition({0, 1, 0});
    NewBox(kZero, {1, 1});
    RunFrames(2);
    // Once something else has moved the object, the idle agent leaves it alone: it keeps its
    // height of 1 and is not pushed out of the box put over it.
    EXPECT_EQ(agent.Position(), Vec3(0, 1, 0));

    agent.Warp({5, 2, 5});
    agent.SetDestination({9, 0, 9});
    agent.SetEnabled(false);
    agent.Move(kRight);
    RunFrames(5);
    agent.SetEnabled(true);
    RunFrames(5);
    // Warp brought the agent down to the ground. The move made while disabled had no effect, and
    // the destination was dropped rather than taken up again on enabling.
    EXPECT_EQ(agent.Position(), Vec3(5, 0, 5));
}

TEST_F(NavigationTest, WalkersWhoMeetHeadOnPassEachOther) {
    NavAgent& left = NewAgent({-5, 0, 0});
    NavAgent& right = NewAgent({5, 0, 0});
    // No frame runs between these two calls, so both agents get the other's starting point.
    left.SetDestination(right.Position());
    right.SetDestination(left.Position());
    float closest = 10;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        closest = std::min(closest, Distance(left.Position(), right.Position()));
    }
    EXPECT_GT(closest, 0.3f);
    EXPECT_EQ(left.Position(), Vec3(5, 0, 0));
}

TEST_F(NavigationTest, QueriesKnowHolesWallsAndWhichSurfaceIsMeant) {
    NewGatedFence();
    New<NavSurface>({.areas = {RectangleOutline({0, 0}, {10, 10})}, .holes = {RectangleOutline({0, 0}, {2, 2})}},
                    {200, 4, 0});
    // The hole reaches 1 from its middle to each side, so a radius of 0.8 finds no ground. From
    // 0.5 off the middle its edge is 0.5 away and is found.
    EXPECT_FALSE(Navigation::SamplePosition({200, 4, 0}, 0.8f));
    EXPECT_LT(Distance(Navigation::SamplePosition({200.5f, 4, 0}, 0.9f).value(), {201, 4, 0}), 0.13f);
    // This line stays on the near side of the fence and gives no hit; the next one stops at the
    // clearance before it, at x = -0.4.
    EXPECT_FALSE(Navigation::Raycast({-9, 0, -9}, {-1, 0, 9}));
    EXPECT_NEAR(Navigation::Raycast({-9, 0, 0}, {9, 0, 0}).value().x, -0.4f, 0.1f);
    EXPECT_FALSE(Navigation::CanReach({-9, 0, 0}, {9, 0, 0}));
    EXPECT_TRUE(Navigation::CanReach({197, 4, 0}, {203, 4, 0}));
    // In open ground a path is only its start and its end.
    EXPECT_EQ(Navigation::FindPath({-45, 0, -33}, {-2, 0, 31}).corners.size(), 2u);
}

TEST_F(NavigationTest, ACrowdOnClutteredChangingGroundAllArriveAtOnePoint) {
    // A fixed seed, so each run has the same clutter and the same starts.
    Random random(7);
    const auto anywhere = [&] { return random.Inside(Bounds::Around(kZero, {96, 0, 76})); };
    std::vector<NavObstacle*> clutter;
    for (int i = 0; i < 150; ++i) {
        clutter.push_back(&NewBox(anywhere(), {random.Range(0.2f, 4.f), 1.5f}, random.Range(0.f, 360.f)));
        clutter.push_back(&New<NavObstacle>({.radius = random.Range(0.2f, 1.f)}, anywhere()));
    }
    // Sampled with all obstacles in place, so switching some of them off and on again cannot cover
    // the goal.
    const Vec3 goal = Navigation::SamplePosition(kZero, 5).value();
    std::vector<NavAgent*> crowd;
    while (crowd.size() < 60) {
        const Vec3 start = anywhere();
        if (!Navigation::CanReach(goal, start)) continue;
        crowd.push_back(&NewAgent(start));
        crowd.back()->SetDestination(goal);
    }
    for (int frame = 0; frame < 1200; ++frame) {
        // Integer division gives one index for 60 frames: obstacle 0 goes away at frame 0 and
        // returns at frame 30, obstacle 1 at 60 and 90, up to obstacle 19. One that returns may
        // land on agents, which must still be on walkable ground after that frame.
        if (frame % 30 == 0) clutter[frame / 60]->SetEnabled(frame % 60 != 0);
        RunFrames();
        for (const NavAgent* agent : crowd) ASSERT_TRUE(IsWalkable(agent->Position())) << frame;
    }
    for (const NavAgent* agent : crowd) EXPECT_EQ(agent->Position(), goal);
}

TEST_F(NavigationTest, AWiderAgentKeepsItsOwnClearanceWhereverItIsPushedAndAsksTheWayForItself) {
    constexpr float kWide = 0.55f;
    NavAgent& wide = New<NavAgent>({.speed = 5, .clearance = kWide}, kZero);
    float nearest = 10;
    for (float yaw = 0; yaw < 360; yaw += 11) {
        const Vec3 across = Yaw(yaw) * kRight;
        const Vec3 along = Yaw(yaw) * kForward;
        NavObstacle& fence = NewBox(kZero, {0.24f, 6}, yaw);
        NavObstacle& post = New<NavObstacle>({.radius = 0.3f}, along * 5.f);
        // From straight at the fence to mostly along it, so the agent also rounds the fence's end,
        // 3 from the middle, and comes against the post at 5.
        for (const float slant : {0.f, 0.4f, 1.f, 3.f}) {
            wide.Warp(-(across + along) * 2.f);
            for (int step = 0; step < 160; ++step) {
                wide.Move((across + along * slant) * 0.05f);
                nearest = std::min({nearest, fence.DistanceTo(wide.Position()), post.DistanceTo(wide.Position())});
            }
        }
        fence.SetEnabled(false);
        post.SetEnabled(false);
    }
    EXPECT_GT(nearest, kWide - NavSurface::kAccuracy);

    // A gap of 1.2 in a wall lets a narrow walker through, but not a wide one.
    NewBox({-1.1f, 0, 20}, {1, 3});
    NewBox({1.1f, 0, 20}, {1, 3});
    // These walls run from 1.6 to 61.6 on either side. They join the two boxes and pass the edge
    // of the ground, so the gap is the only way through.
    for (const float x : {-31.6f, 31.6f}) NewBox({x, 0, 20}, {60, 0.2f});
    EXPECT_TRUE(Navigation::CanReach({0, 0, 15}, {0, 0, 25}));
    // Clearance is an argument of the query: the same gap is open at the default and closed for
    // the wide agent, whose own path below agrees.
    EXPECT_FALSE(Navigation::CanReach({0, 0, 15}, {0, 0, 25}, 0.05f, kWide));
    wide.Warp({0, 0, 15});
    wide.SetDestination({0, 0, 25});
    EXPECT_FALSE(wide.IsPathComplete());
    NavAgent& narrow = NewAgent({0, 0, 15});
    narrow.SetDestination({0, 0, 25});
    RunToEnd(narrow);
    EXPECT_EQ(narrow.Position(), Vec3(0, 0, 25));
}

TEST_F(NavigationTest, AWiderAgentKeepsItsClearanceFromHolesTooAndFitsNoGapNarrowerThanItself) {
    constexpr float kWide = 0.55f;
    const Vec3 origin{300, 0, 0};
    // A pond with a bank of rock on either side, a metre off it.
    const std::vector<Outline> holes{EllipseOutline({3, 2}, 24), RectangleOutline({-10, 0}, {12, 1}),
                                     RectangleOutline({11, 0}, {14, 1})};
    New<NavSurface>({.areas = {RectangleOutline({0, 0}, {30, 30})}, .holes = holes}, origin);
    const auto dry = [&](Vec3 point) {
        float nearest = 10;
        for (const Outline& hole : holes)
            nearest = std::min(nearest, DistanceTo(hole, {point.x - origin.x, point.z - origin.z}));
        return nearest;
    };
    NavAgent& wide = New<NavAgent>({.speed = 5, .clearance = kWide}, origin);
    NavAgent& narrow = NewAgent(origin);
    float nearestWide = 10, nearestNarrow = 10;
    for (float yaw = 0; yaw < 360; yaw += 10) {
        for (NavAgent* agent : {&wide, &narrow}) {
            agent->Warp(origin + Yaw(yaw) * kForward * 5.f);
            // The heading is 10 degrees off the middle and the steps add up to 6 over a distance
            // of 5, so the agent runs into the pond and slides along its rim.
            for (int step = 0; step < 120; ++step) agent->Move(Yaw(yaw + 170) * kForward * 0.05f);
        }
        nearestWide = std::min(nearestWide, dry(wide.Position()));
        nearestNarrow = std::min(nearestNarrow, dry(narrow.Position()));
    }
    EXPECT_GT(nearestWide, kWide - NavSurface::kAccuracy);
    EXPECT_LT(nearestNarrow, NavSurface::kAccuracy);  // The surface's own mesh leaves its holes as they are.

    EXPECT_TRUE(Navigation::CanReach(origin + Vec3(0, 0, -6), origin + Vec3(0, 0, 6)));
    EXPECT_FALSE(Navigation::CanReach(origin + Vec3(0, 0, -6), origin + Vec3(0, 0, 6), 0.05f, kWide));
}

}  // namespace
}  // namespace engine
