/*
 * Runs the physics world step by step and checks what it reports and where bodies end up. The
 * fixture builds named objects with a collider and a Witness, which writes its contact callbacks
 * as lines into one shared list. Step() advances one fixed step and empties that list, so an
 * expectation sees just the lines of its own step. Other tests ask for shapes, rays, overlaps and
 * positions, with numbers worked out from the sizes given to the helpers.
 */
#include "engine/physics/Physics.h"

#include "engine/EngineTest.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

using Role = Collider::Role;
using Lines = std::vector<std::string>;

/// Writes its object's contacts to a shared list: "zone enter hero".
class Witness final : public Component {
public:
    explicit Witness(Lines& lines) : _lines(lines) {}

    Action onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(Collider& other) override { Note("bump", other); }
    void Note(const std::string& what, Collider& other) {
        _lines.push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }

    Lines& _lines;
};

class PhysicsTest : public EngineTest {
protected:
    GameObject& New(std::string name, Collider::Setup setup, Vec3 position = kZero) {
        GameObject& object = NewObject();
        object.SetName(std::move(name));
        object.SetPosition(position);
        object.Add<Collider>(setup);
        object.Add<Witness>(lines);
        return object;
    }
    GameObject& NewZone(std::string name = "zone") { return New(std::move(name), {.shape = Shape::Box({2, 2, 2})}); }
    GameObject& NewHero(Vec3 position = kZero) {
        return New("hero", {.shape = Shape::Capsule(0.5f, 2), .role = Role::Body}, position);
    }
    GameObject& NewGround() { return New("ground", {Shape::Box({100, 2, 100}, {0, -1, 0}), Role::Solid}); }
    RigidBody& NewNugget(Vec3 position) {
        return New("nugget", {Shape::Box(Vec3(0.4f)), Role::Body}, position).Add<RigidBody>({.mass = 2});
    }

    /// What one fixed step reports.
    Lines Step() {
        engine.Step(Time::FixedStep());
        return std::exchange(lines, {});
    }

    Lines lines;
};

TEST_F(PhysicsTest, BothSidesHearOfAVisitWhoeverMoves) {
    GameObject& zone = NewZone();
    GameObject& cart = NewObject();
    // With the cart at the origin the hero stands at x = 5. Moving the cart to -4 takes him to x =
    // 1, where his capsule spans 0.5 to 1.5 and meets the zone, which reaches 1; the hero himself
    // is not touched.
    NewHero({5, 0, 0}).SetParent(&cart);
    EXPECT_EQ(Step(), Lines{});

    cart.SetPosition({-4, 0, 0});
    EXPECT_EQ(Step(), (Lines{"zone enter hero", "hero enter zone", "zone stay hero", "hero stay zone"}));
    EXPECT_EQ(Step(), (Lines{"zone stay hero", "hero stay zone"}));

    zone.SetPosition({-5, 0, 0});
    EXPECT_EQ(Step(), (Lines{"zone exit hero", "hero exit zone"}));
}

TEST_F(PhysicsTest, DisablingEndsAVisitSilentlyAndEnablingBeginsANewOne) {
    Collider& zone = NewZone().Get<Collider>();
    GameObject& hero = NewHero();
    Step();
    zone.SetEnabled(false);
    EXPECT_EQ(Step(), Lines{});
    zone.SetEnabled(true);
    EXPECT_THAT(Step(), testing::Contains("zone enter hero"));
    hero.Destroy();
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsTest, OnlyBodiesOnTheMaskSetATriggerOff) {
    New("zone", {.mask = MaskOf(3)});
    New("other zone", {.mask = 0}).SetLayer(3);
    New("wall", {.role = Role::Solid}).SetLayer(3);
    GameObject& hero = NewHero();
    // A second collider with default settings on the hero must add no visit of its own: the last
    // step still expects one enter and one stay for each side.
    hero.Add<Collider>({});
    EXPECT_EQ(Step(), Lines{});
    hero.SetLayer(3);
    EXPECT_EQ(Step(), (Lines{"zone enter hero", "hero enter zone", "zone stay hero", "hero stay zone"}));
}

TEST_F(PhysicsTest, ACallbackMayTakeAwayWhatIsStillToBeReported) {
    GameObject& first = NewZone("first");
    GameObject& second = NewZone("second");
    NewHero();
    // The first zone is expected to report first; its callback switches the second off, so the
    // visit found there in the same step must bring no lines.
    first.Get<Witness>().onEnter = [&] { second.SetActive(false); };
    EXPECT_EQ(Step(), (Lines{"first enter hero", "hero enter first", "first stay hero", "hero stay first"}));
}

TEST_F(PhysicsTest, ShapesFollowTheTurnAndScaleOfTheirObject) {
    GameObject& plank = New("plank", {.shape = Shape::Box({4, 1, 0.5f}, {2, 0, 0})});
    plank.SetRotation(Yaw(45));
    plank.SetLocalScale(2);
    const Collider& collider = plank.Get<Collider>();
    // Scaled by 2 the plank runs 8 from its origin, and the turn points it to +x and -z. The point
    // (5, 0, -5) is 7.07 along it, so inside, while (5, 0, -1) lies some 2.8 off its middle line
    // and is just in the bounds.
    EXPECT_TRUE(collider.Contains({5, 0, -5}));
    EXPECT_TRUE(collider.WorldBounds().Contains({5, 0, -1}));
    EXPECT_FALSE(collider.Contains({5, 0, -1}));

    const auto touches = [](float radius) { return Physics::Overlap(Shape::Sphere(radius), {{0, 3, 0}}).size(); };
    EXPECT_EQ(touches(1.9f), 0u);
    EXPECT_EQ(touches(2.1f), 1u);
    plank.SetLocalScale(0);
    EXPECT_EQ(touches(5), 0u);
}

TEST_F(PhysicsTest, ARoundedBoxKeepsItsSidesAndRoundsOffItsCorners) {
    const Collider& box = New("box", {.shape = Shape::RoundedBox({4, 4, 4}, 1)}).Get<Collider>();
    EXPECT_TRUE(box.Contains({1.95f, 0, 0}));
    // The rounding is centred 1 in from each side: 0.6 off both ways is 0.85 away and inside the
    // radius of 1, while 0.9 both ways is 1.27 and outside.
    EXPECT_TRUE(box.Contains({1.6f, 0, 1.6f}));
    EXPECT_FALSE(box.Contains({1.9f, 0, 1.9f})) << "A sharp box would hold its corner";
    EXPECT_EQ(box.WorldBounds().max, Vec3(2));
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOnItsLayers) {
    NewGround().SetLayer(1);
    GameObject& hero = NewHero();
    // The direction is 3 long, yet distances come back in world units: from y = 10 to the
    // capsule's top at y = 2 is 8, and a reach of 7.9 falls short.
    const Ray down{{0, 10, 0}, {0, -3, 0}};

    const auto head = Physics::Raycast(down);
    ASSERT_TRUE(head);
    EXPECT_EQ(&head->collider->Object(), &hero);
    EXPECT_NEAR(head->distance, 8, 0.01f);

    const auto ground = Physics::Raycast(down, Physics::kFar, MaskOf(1));
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, 0, 0.01f);
    EXPECT_NEAR(ground->normal.y, 1, 0.01f);
    EXPECT_FALSE(Physics::Raycast(down, 7.9f));
    EXPECT_FALSE(Physics::Raycast({down.origin, kUp}));
}

TEST_F(PhysicsTest, AThrownBodyLandsRestsAndFallsWhenTheGroundGoes) {
    Time::SetFixedStep(0.05f);
    GameObject& ground = NewGround();
    RigidBody& nugget = NewNugget({0, 1, 0});
    nugget.AddForce({4, 8, 0}, ForceMode::Impulse);
    nugget.AddTorque({4, 8, 0}, ForceMode::Impulse);
    EXPECT_EQ(nugget.Velocity(), Vec3(2, 4, 0));
    RunFor(0.4f);
    // Starts at 1, rises 4 * 0.4 = 1.6 and loses about 0.8 to gravity.
    EXPECT_NEAR(nugget.Position().y, 1.8f, 0.05f);
    EXPECT_EQ(lines, Lines{});

    RunFor(6);
    EXPECT_THAT(lines, testing::IsSupersetOf({"nugget bump ground", "ground bump nugget"}));
    EXPECT_LT(lines.size(), 12u);
    // Half of the 0.4 cube: after the tumbling it has to lie flat on one side.
    EXPECT_NEAR(nugget.Position().y, 0.2f, 0.02f);
    EXPECT_EQ(nugget.Velocity(), kZero);

    ground.Destroy();
    RunFor(1);
    EXPECT_LT(nugget.Position().y, -3);
}

TEST_F(PhysicsTest, AKinematicBodyStaysWhereItIsPut) {
    RigidBody& nugget = NewNugget({0, 5, 0});
    RunFor(0.5f);
    nugget.SetKinematic(true);
    nugget.AddForce(kUp, ForceMode::VelocityChange);
    nugget.Object().SetPosition({3, 5, 0});
    RunFor(0.5f);
    EXPECT_EQ(nugget.Position(), Vec3(3, 5, 0));

    nugget.SetKinematic(false);
    RunFor(0.5f);
    // A fall from rest for half a second drops about 1.25. Speed kept from the first fall, or from
    // the push given while kinematic, would put it elsewhere.
    EXPECT_LT(Distance(nugget.Position(), {3, 3.75f, 0}), 0.1f);
}

TEST_F(PhysicsTest, ASteeredBodySlidesAlongAWall) {
    New("wall", {Shape::Box({1, 4, 40}), Role::Solid}, {2, 0, 0});
    auto& rider = NewHero().Add<RigidBody>({.gravity = false, .upright = true, .friction = 0, .bounce = 0});
    for (int frame = 0; frame < 120; ++frame) {
        // The wall takes away the part of the speed that runs into it, so the steering is given
        // anew each frame. The wall's face is at x = 1.5 and the rider's radius is 0.5, so he
        // stops at x = 1 and goes 4 along z.
        rider.SetVelocity({2, 0, 2});
        RunFrames();
    }
    EXPECT_LT(Distance(rider.Position(), {1, 0, 4}), 0.1f);
}

}  // namespace
}  // namespace engine
