#include <fmt/format.h>
#include <fmt/ranges.h>

#include "animals/HerdTest.h"
#include "progression/guides/DirectionalArrow.h"

namespace progression {
namespace {

/// An arrow that points to whatever the test chooses.
class ArrowTo final : public DirectionalArrow {
public:
    using DirectionalArrow::DirectionalArrow;
    GameObject* Target() const override { return target.Get(); }

    Handle<GameObject> target;
};

/// Texas with the cow yard at its largest: it has a gate at the front and one at the back, and the way from inside
/// it to the pumpkin field is nearly as long through either.
class DirectionalArrowTest : public animals::HerdTest {
protected:
    static constexpr float kTurn = 90;  ///< Degrees from one frame to the next that make the arrow turn round.

    void SetUp() override {
        Start([] {
            AddQuietYard();
            SetProgress("Garden Pumpkin Upgrade", 1);
        });
        GameObject& root = Hero().SceneRoot();
        arrow = &root.AddChild("Arrow to the field")
                     .Add<ArrowTo>(DirectionalArrow::Setup{.arrow = root.AddChild("Arrow"), .distance = 2.7f});
        arrow->target = Thing("field1");
    }

    /// Pushes the stick round a small circle, as a player does who looks about, and watches the arrow.
    void Dawdle() {
        for (int turn = 0; turn < 24; ++turn) {
            const float angle = glm::radians(30.f * float(turn));
            for (int frame = 0; frame < 8; ++frame) Watch(Vec3(std::sin(angle), 0, std::cos(angle)) * 0.5f);
        }
        hands.Lift();
    }

    /// One frame, with the stick pushed that way, or let go.
    void Watch(Vec3 push) {
        const Quat before = arrow->ArrowTr().Rotation();
        push == kZero ? RunFor(tools::Hands::kFrame) : hands.Push(push);
        if (Angle(before, arrow->ArrowTr().Rotation()) > kTurn) ++turns;
    }

    Vec3 Heading() const { return Flat(arrow->ArrowTr().Forward()); }
    /// In degrees, between two headings.
    static float Between(Vec3 a, Vec3 b) {
        return glm::degrees(std::acos(std::clamp(glm::dot(Normalized(a), Normalized(b)), -1.f, 1.f)));
    }

    ArrowTo* arrow = nullptr;
    int turns = 0;
};

TEST_F(DirectionalArrowTest, ItKeepsToOneWayRoundThePenWhileThePlayerLooksAbout) {
    const Vec3 spots[] = {{-7.6f, 0, 5}, {-9.6f, 0, 5.4f}, {-8.3f, 0, 13.7f}, {-16.1f, 0, 5.4f}};
    for (const Vec3& spot : spots) {
        WalkTo(spot);
        RunFor(0.5f);
        turns = 0;
        Dawdle();
        // Once, it may find that the other way is plainly shorter after all; then it keeps to that.
        EXPECT_LE(turns, 1) << fmt::format("at {}, {}", spot.x, spot.z);
    }
}

TEST_F(DirectionalArrowTest, ItKeepsToOneWayWhileTheGoalWandersAbout) {
    WalkTo({-8.8f, 0, 8});  // Half way between the gates.
    GameObject& goal = Hero().SceneRoot().AddChild("Stray", {10, 0, 8});
    arrow->target = goal;
    RunFor(0.5f);
    for (int frame = 0; frame < 600; ++frame) {
        goal.SetPosition({10, 0, 8 + std::sin(float(frame) / 60)});
        Watch(kZero);
    }
    EXPECT_LE(turns, 1);
}

TEST_F(DirectionalArrowTest, ItTakesAnotherWayOnceThatIsPlainlyShorter) {
    WalkTo({-8.3f, 0, 12});  // Inside, by the back gate: the way goes out through it.
    RunFor(0.5f);
    EXPECT_GT(Heading().z, 0.5f);
    WalkTo({-8.5f, 0, 4.5f});  // By the front gate.
    RunFor(0.5f);
    EXPECT_LT(Heading().z, -0.5f);
}

// The way kept is the way of the walk under way: once the arrow has had nowhere to point, as between two steps, it
// shows the shortest way from where the player now stands, even to the same place.
TEST_F(DirectionalArrowTest, ItLooksTheWayUpAfreshWhenItPointsAgain) {
    WalkTo({-8.5f, 0, 4.5f});  // By the front gate, and then into the pen, nearer the back gate.
    WalkTo({-8.8f, 0, 7});
    RunFor(0.5f);
    ASSERT_LT(Heading().z, -0.5f) << "it keeps to the way through the front gate, which is not plainly longer";
    arrow->target = nullptr;
    RunFor(0.5f);
    arrow->target = Thing("field1");
    RunFor(0.5f);
    EXPECT_GT(Heading().z, 0.5f);
}

// Through the gates of the pen, in and out and past them, the arrow turns at each bend once and never turns back to a
// bend that it has left: the way it shows is the way it keeps.
TEST_F(DirectionalArrowTest, ItNeverTurnsBackToABendItHasLeftOnAWalkThroughTheGates) {
    const Vec3 walk[] = {{-8.3f, 0, 12},   {-8.5f, 0, 4.5f},  {-8.3f, 0, 12}, {-16.1f, 0, 5.4f}, {-7.6f, 0, 5},
                         {-9.6f, 0, 5.4f}, {-8.3f, 0, 13.7f}, {0, 0, 0},      {-20, 0, 10},      {-8.3f, 0, 12},
                         {-8.3f, 0, 2},    {-8.3f, 0, 14},    {-25, 0, 20},   {5, 0, 20},        {-8.3f, 0, 12},
                         {-14, 0, 0},      {10, 0, -10},      {-8.3f, 0, 5},  {-30, 0, 0},       {-8.3f, 0, 12}};
    std::vector<Vec3> headings;
    for (const Vec3& spot : walk) {
        hands.WalkTo([spot] { return spot; }, 0.3f, 20,
                     [&] {
                         headings.push_back(Heading());
                         return false;
                     });
    }
    // A reversal is a turn of more than kSwing that a later frame, within kUndoFrames, undoes.
    constexpr float kSwing = 45;
    constexpr float kBack = 20;
    constexpr std::size_t kUndoFrames = 12;
    std::vector<std::size_t> reversals;
    for (std::size_t i = 1; i < headings.size(); ++i) {
        const Vec3 before = headings[i - 1];
        if (Between(before, headings[i]) < kSwing) continue;
        const auto undoes = [&](const Vec3& later) { return Between(before, later) < kBack; };
        const auto soon = headings.begin() + std::ptrdiff_t(std::min(headings.size(), i + kUndoFrames));
        if (std::any_of(headings.begin() + std::ptrdiff_t(i) + 1, soon, undoes)) reversals.push_back(i);
    }
    EXPECT_TRUE(reversals.empty()) << fmt::format("turned back at frames {} of {}", fmt::join(reversals, ", "),
                                                  headings.size());
}

}  // namespace
}  // namespace progression
