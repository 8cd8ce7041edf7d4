#include <fmt/format.h>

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

}  // namespace
}  // namespace progression
