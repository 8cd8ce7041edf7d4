/*
 * Builds animator graphs in code, plays them on small figures and checks the poses, events and
 * errors that come out. Simple figures are an arm and a leg made by the fixture, while the tests
 * about visibility and turning use built models in front of a camera. A clip's movement is an
 * offset from a part's rest pose, so the tests compare lifts rather than plain positions. The
 * visibility tests depend on the order within a frame: animators play first, then the camera
 * moves, then the poses must be right.
 */
#include "engine/animation/Animator.h"

#include "engine/EngineTest.h"
#include "engine/camera/Camera.h"
#include "engine/model/ModelBuilder.h"
#include "engine/render/ModelRenderer.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
    /// The arm rests at a height of 1.
    Animator& Animate(const AnimatorGraph& graph) {
        GameObject& figure = Instantiate([&](GameObject& object) {
            // The parts are added before the Animator whose clips name them.
            arm = object.AddChild("Arm", kUp);
            leg = object.AddChild("Leg");
            object.Add<Animator>({.graph = graph.Build()});
        });
        figure.Get<Animator>().On("Hit").Subscribe(this, [this] { ++hits; });
        return figure.Get<Animator>();
    }

    static Clip Lifted(float height) { return Clip::Loop(1).Move("Arm", kUp * height).Move("Leg", kUp * height); }
    // Takes off the arm's rest height, which leaves only what the clips add.
    float ArmLift() const { return arm->LocalPosition().y - 1; }

    Handle<GameObject> arm;
    Handle<GameObject> leg;
    int hits = 0;
};

TEST_F(AnimatorTest, EventsComeOncePerRoundHoweverLongTheFrameButNotFromASilentLayerOrAHiddenObject) {
    AnimatorGraph graph;
    graph.AddLayer("Work").Add("chop", Clip::Loop(1).Emit("Hit", 0.5f)).SpeedBy("Pace");
    Animator& animator = Animate(graph);
    animator.SetFloat("Pace", 2);
    RunFor(1);
    // At a pace of 2 the clip of one second goes round twice a second and passes its event each
    // time.
    EXPECT_EQ(hits, 2);
    // One single step over six rounds still has to bring six events, not one.
    animator.Advance(3);
    EXPECT_EQ(hits, 8);

    animator.SetLayerWeight("Work", 0);
    RunFor(1);
    animator.SetLayerWeight("Work", 1);
    animator.Object().SetActive(false);
    RunFor(1);
    EXPECT_EQ(hits, 8);
    animator.Object().SetActive(true);
    RunFor(1);
    // Only the two rounds of this last second are added; events missed while silent or hidden are
    // not made up for.
    EXPECT_EQ(hits, 10);
}

TEST_F(AnimatorTest, ATriggerPlaysAClipOnceWithItsFirstAndLastEventsThenThePartsReturnToRest) {
    AnimatorGraph graph;
    auto& layer = graph.AddLayer("Base Layer");
    layer.Add("rest");
    // The times of Emit are shares of the clip's length, so 1 is its end at 0.5 seconds. Both ends
    // must fire, once each.
    layer.Add("strike", Clip::Once(0.5f).With(Lifted(1)).Hide("Leg").Emit("Hit", 0).Emit("Hit", 1));
    layer.FromAny("strike").OnTrigger("Strike").Fade(0.2f);
    layer.From("strike", "rest").AtEnd();
    Animator& animator = Animate(graph);

    animator.SetTrigger("Strike");
    RunFor(0.1f);
    // Half of the 0.2 second fade has passed, so the arm has half of its lift of 1. Hiding has no
    // halfway: the leg is already gone.
    EXPECT_NEAR(ArmLift(), 0.5f, 1e-3f);
    EXPECT_FALSE(leg->IsActiveSelf());
    RunFor(2);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(ArmLift(), 0);
    EXPECT_TRUE(leg->IsActiveSelf());

    // The state "rest" has no clip, so the animator must not write the rest pose again in each
    // frame.
    arm->SetLocalPosition(kZero);
    RunFrames();
    EXPECT_EQ(arm->LocalPosition(), kZero) << "What no clip moves is the game's to move";
}

TEST_F(AnimatorTest, BlendsFollowTheirParameterAndLayersCoverOnlyTheirMask) {
    AnimatorGraph graph;
    // Between two points the lift is mixed by distance: a speed of 2 lies halfway from 1 to 3,
    // which gives 3. Speeds outside the points, such as -1 and 9, take the nearest end.
    graph.AddLayer("Base Layer").AddBlend("move", "Speed", {{0, Lifted(0)}, {1, Lifted(2)}, {3, Lifted(4)}});
    graph.AddLayer("Legs", 0.5f).Mask({"Leg"}).Add("high", Lifted(10));
    Animator& animator = Animate(graph);
    for (const auto& [speed, lift] : {std::pair(-1.f, 0.f), {0.5f, 1.f}, {2.f, 3.f}, {9.f, 4.f}}) {
        animator.SetFloat("Speed", speed);
        RunFrames();
        EXPECT_FLOAT_EQ(ArmLift(), lift);
        // The upper layer has a weight of 0.5, so the leg is halfway between the base lift and 10,
        // for example 6.5 at a lift of 3. The arm is not in the mask and keeps the base lift.
        EXPECT_FLOAT_EQ(leg->LocalPosition().y, (lift + 10) / 2);
    }
}

TEST_F(AnimatorTest, UnknownStatesAndLayersThrow) {
    AnimatorGraph graph;
    auto& layer = graph.AddLayer("Base Layer");
    layer.Add("rest");
    Animator& animator = Animate(graph);
    EXPECT_THROW(animator.Play("fly"), std::invalid_argument);
    EXPECT_THROW(animator.SetLayerWeight("Wings", 1), std::invalid_argument);
    // A transition may be written before its states exist; the names are checked when the graph is
    // built.
    layer.From("rest", "fly");
    EXPECT_THROW(graph.Build(), std::invalid_argument);
}

/// Moves the main camera after the animators have played, as the camera's director does.
class LateLook final : public Component {
public:
    std::optional<Vec3> to;

private:
    void OnLateFrame() override {
        // The exchange empties the wish, so the camera is moved in one frame only and then stays.
        if (to) Camera::Main().Object().SetPosition(*std::exchange(to, std::nullopt));
    }
};

TEST_F(AnimatorTest, AFigureRestingUnseenPlaysOnAndTakesThePoseOfTheLastFrameWhenSeenOrFollowed) {
    GameObject& eye = NewObject();
    eye.Add<Camera>();
    eye.SetPosition({0, 1, -10});
    LateLook& look = eye.Add<LateLook>();
    AnimatorGraph graph;
    graph.AddLayer("Base Layer")
        .Add("lift", Clip::Loop(1).Move("Arm", {{0, kZero, Ease::Linear}, {0.5f, kUp}}).Emit("Hit", 0.75f));
    const ModelRef model = BuildModel("Figure", [](ModelBuilder& m) {
        m.Box(kWhite, Vec3(0.5f));
        m.Part("Arm", At(0, 1, 0), [&] { m.Box(kWhite, Vec3(0.2f)); });
    });
    const auto addFigure = [&](bool restsUnseen) -> Animator& {
        // Each figure hangs below an object of its own, which the test moves and scales without
        // touching what the animator plays on.
        GameObject& figure = AddModel(NewObject(), model).Object();
        return figure.Add<Animator>({.graph = graph.Build(), .restsUnseen = restsUnseen});
    };
    Animator& resting = addFigure(true);
    Animator& posed = addFigure(false);
    Animator& poppingUp = addFigure(true);  // It has no size to measure at first.
    poppingUp.Object().Parent()->SetLocalScale(0);
    resting.On("Hit").Subscribe(this, [this] { ++hits; });
    const auto lift = [](const Animator& animator) {
        return animator.Object().FindChild("Arm")->LocalPosition().y - 1;
    };
    const auto moveAll = [&](Vec3 to) {
        for (Animator* each : {&resting, &posed, &poppingUp}) each->Object().Parent()->SetPosition(to);
    };

    RunFor(0.2f);
    EXPECT_GT(lift(resting), 0);
    EXPECT_EQ(lift(resting), lift(posed));
    poppingUp.Object().Parent()->SetLocalScale(1);
    // Gives the grown figure one frame in view to be measured before all of them leave.
    RunFrames();

    moveAll({100, 0, 0});
    // The pose in which the resting figures left the view; the clock of their clips runs on behind
    // it.
    const float lastSeen = lift(resting);
    RunFor(0.2f);
    EXPECT_EQ(lift(resting), lastSeen);
    EXPECT_EQ(lift(poppingUp), lastSeen) << "Measured once it had grown";
    EXPECT_NE(lift(posed), lastSeen);
    // Brings the pose up to date at once, without a frame in between.
    resting.CatchUp();
    EXPECT_EQ(lift(resting), lift(posed)) << "Posed as soon as a follower asks";

    RunFor(0.2f);
    EXPECT_NE(lift(resting), lift(posed));
    // The camera turns after the animators have had their turn in this frame, so the pose has to
    // be made good later in the same frame.
    look.to = Vec3(100, 1, -10);
    RunFrames();
    EXPECT_EQ(lift(resting), lift(posed)) << "Seen as soon as the camera turned, before drawing";

    look.to = Vec3(0, 1, -10);
    RunFor(0.5f);
    // Little more than 1.1 seconds have passed since the start, which takes in the event at 0.75
    // but not the next at 1.75.
    EXPECT_EQ(hits, 1) << "Its events come while unseen";
}

TEST_F(AnimatorTest, APartTurnsTowardsTheCameraOverItsClipsKeepingItsShoulderButNotWhileItRestsUnseen) {
    GameObject& eye = NewObject();
    eye.Add<Camera>();
    eye.SetPosition({0, 1, -10});
    LateLook& look = eye.Add<LateLook>();
    AnimatorGraph graph;
    graph.AddLayer("Base Layer").Add("nod", Clip::Loop(1).Rotate("Head", {20, 0, 0}));
    // The head may take the full turn, but no more than 120 degrees away from where the figure
    // faces.
    graph.TurnTowardsCamera({.part = "Head", .share = 1, .mostDegrees = 120, .leanDegrees = 0});
    const ModelRef model = BuildModel("Figure", [](ModelBuilder& m) {
        m.Box(kWhite, Vec3(0.5f));
        m.Part("Head", At(0, 1, 0), [&] { m.Box(kWhite, Vec3(0.2f)); });
    });
    GameObject& figure = NewObject();
    AddModel(figure, model).Object().Add<Animator>({.graph = graph.Build(), .restsUnseen = true});
    const GameObject& head = *figure.FindChild("Head");
    const auto headingAfter = [&](float figureYaw, float seconds) {
        figure.SetRotation(Yaw(figureYaw));
        RunFor(seconds);
        // Measured in the world and wrapped at half a turn, so 190 degrees reads as -170.
        return DeltaAngle(0, glm::degrees(std::atan2(head.Forward().x, head.Forward().z)));
    };

    // The camera stands straight behind the figure's own heading of 0.
    EXPECT_NEAR(headingAfter(180, 0.1f), 180, 0.5f) << "Facing the camera";
    EXPECT_NEAR(head.Forward().y, -std::sin(glm::radians(20.f)), 0.01f) << "It still nods";
    EXPECT_NEAR(headingAfter(90, 0.5f), 180, 0.5f) << "All the way round, at its pace";
    EXPECT_NEAR(headingAfter(0, 0.5f), 120, 0.5f) << "No further than it may";
    // The camera is now 200 degrees round, or 160 the shorter way. The head stays at its limit on
    // the side it was on, at -20 + 120, as it would otherwise swing right across for a small step
    // of the figure.
    EXPECT_NEAR(headingAfter(-20, 0.5f), 100, 0.5f) << "Over the same shoulder just past behind";
    // At 230 degrees round the other side is so much nearer that it changes over, to -50 - 120.
    // That swing is the longest here and gets a whole second.
    EXPECT_NEAR(headingAfter(-50, 1), -170, 0.5f) << "Over the other one further round";

    figure.SetPosition({100, 0, 0});
    RunFrames();
    const Quat unseen = head.LocalRotation();
    // Called for turning the figure and letting time pass; the heading itself does not matter
    // here.
    headingAfter(180, 1);
    EXPECT_EQ(head.LocalRotation(), unseen) << "Left as it stood while unseen";
    look.to = Vec3(100, 1, -10);
    RunFrames();
    EXPECT_NEAR(DeltaAngle(0, glm::degrees(std::atan2(head.Forward().x, head.Forward().z))), 180, 0.5f)
        << "As far round as it would have turned meanwhile, once seen";
}

TEST(ClipTest, ALoopRunsFromItsLastKeyRoundToItsFirstWhileOtherClipsHoldTheirEnds) {
    const Clip::Keys keys{{0.25f, kZero, Ease::Linear}, {0.75f, kUp, Ease::Linear}};
    const auto heightAt = [&](Clip clip, float time) {
        return clip.OffsetAt(clip.Move("Arm", keys).Tracks()[0].position, time).y;
    };
    EXPECT_FLOAT_EQ(heightAt(Clip::Loop(1), 0.5f), 0.5f);
    // From the last key at 0.75 round to the first at 1.25 is half a second. At 0.875 a quarter of
    // it has passed, so the height has come down from 1 to 0.75.
    EXPECT_FLOAT_EQ(heightAt(Clip::Loop(1), 0.875f), 0.75f);
    EXPECT_FLOAT_EQ(heightAt(Clip::Loop(1), 0.125f), 0.25f);
    // A clip that plays once does not go back to its first key but holds the last one, and before
    // the first key it holds that.
    EXPECT_FLOAT_EQ(heightAt(Clip::Once(1), 0.875f), 1);
    EXPECT_FLOAT_EQ(heightAt(Clip::Once(1), 0.125f), 0);
}

}  // namespace
}  // namespace engine
