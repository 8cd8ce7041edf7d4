#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/kinds/ResourceType.h"
#include "core/tuning/Tuning.h"
#include "core/tuning/UnitSettings.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "level/plates/ActivationPlate.h"
#include "level/player/Player.h"
#include "level/riding/DismountButton.h"
#include "level/riding/HorseMount.h"
#include "level/ropes/RopeFollower.h"
#include "level/ropes/SimpleRope.h"
#include "scenes/player/PlayerPrefabs.h"
#include "scenes/ui/Widgets.h"
#include "support/GameTest.h"

namespace level {
namespace {

class PlayerTest : public support::GameTest {
protected:
    static Player& Cowboy() { return The<Player>(); }
    static GameObject& NewObject(Vec3 position) { return Hero().SceneRoot().AddChild("Prop", position); }

    /// Holds the stick that way, and says how far it took the hero.
    Vec3 Steer(Vec3 direction, int frames) {
        hands.Push(direction);
        const Vec3 start = Hero().Position();
        for (int i = 0; i < frames; ++i) hands.Push(direction);
        return Hero().Position() - start;
    }

    void Mount() {
        Cowboy().Warp(The<HorseMount>().Object().ToWorld(kRight));
        ASSERT_TRUE(RunUntil([] { return Cowboy().IsMounted(); }, 2));
    }
};

TEST_F(PlayerTest, WalksAtOnceAtHisUpgradedSpeedAndStopsDead) {
    Start();
    const std::vector<float>& speeds = Shared<Tuning>().Global().Get<PlayerSettingsSO>().Speed;
    EXPECT_LT(Distance(Steer(kRight, 30), kRight * (speeds.front() / 2)), 0.1f);
    EXPECT_FALSE(Cowboy().CanInteract(Hero()));

    SetProgress("Upgrade Speed", 99);
    Shared<HeroUpgradeEvent>().Invoke();
    EXPECT_LT(Distance(Steer(kRight, 30), kRight * (speeds.back() / 2)), 0.1f);

    hands.Lift();
    const Vec3 stop = Hero().Position();
    RunFor(0.3f);
    EXPECT_EQ(Hero().Position(), stop);
    EXPECT_TRUE(Cowboy().CanInteract(Hero()));
}

// A player who drives the hero at full speed onto a plate that he can pay for lifts his finger a moment after he sees
// him on it. The hero stops on it, on foot or on the horse, from whichever side he comes, and it starts to fill. One
// that cannot take him does not hold him up.
TEST_F(PlayerTest, AFingerLiftedAMomentAfterHeStepsOnAPlateAtFullSpeedLeavesHimOnIt) {
    constexpr float kReaction = 0.6f;  ///< Seconds from stepping on to the finger's lift.
    constexpr int kReactionFrames = int(kReaction / tools::Hands::kFrame);
    Start();
    SetProgress("Upgrade Speed", 99);
    Shared<HeroUpgradeEvent>().Invoke();
    ActivationPlate& plate = The<ActivationPlate>(Thing("milk1"));
    int takes = 0;
    plate.OnActivationStarted.Subscribe(this, [&] { ++takes; });
    const Vec3 at = plate.Position();
    // Straight across, he is on it for so many frames.
    const auto cross = [&](const Vec3& way) {
        WalkTo(at - way * 8.f);
        RunFor(1);
        int onIt = 0;
        for (int frame = 0; frame < 300 && (onIt == 0 || plate.IsIn()); ++frame) {
            hands.Push(way);
            onIt += plate.IsIn();
        }
        hands.Lift();
        return onIt;
    };
    for (const bool mounted : {false, true}) {
        if (mounted) Mount();
        for (const Vec3& way : {kRight, kForward, -kRight, -kForward}) {
            SCOPED_TRACE(testing::Message() << (mounted ? "riding " : "walking ") << way.x << ", " << way.z);
            SetMoney(0);
            const int unaffordable = cross(way);
            SetMoney(100000);
            EXPECT_GT(cross(way), std::max(kReactionFrames, unaffordable * 3 / 2));

            WalkTo(at - way * 8.f);
            RunFor(1);
            const int before = takes;
            for (int frame = 0; frame < 300 && !plate.IsIn(); ++frame) hands.Push(way);
            for (int frame = 0; frame < kReactionFrames; ++frame) hands.Push(way);
            hands.Lift();
            RunFor(0.3f);  // Not long enough to buy it.
            EXPECT_TRUE(plate.IsIn());
            EXPECT_EQ(takes, before + 1);
        }
    }
}

// A player steers straight at the birth house's square from behind the house and keeps his thumb pointing at it: the
// hero goes round the house, by whichever side is nearer, and arrives as soon as a walk round would have brought him.
TEST_F(PlayerTest, SteeredStraightAtAPlaceBehindAHouseHeGoesRoundItAndArrives) {
    constexpr float kSlack = 1.5f;  ///< Seconds over a walk along the path, for turning and keeping off the walls.
    Start();
    const GameObject& house = Thing("cowBirthHouse");
    const Vec3 square = house.Child("Entrance").Position();
    for (const float side : {-1.5f, 0.f, 0.7f, 1.5f}) {
        SCOPED_TRACE(testing::Message() << side << " m aside");
        WalkTo(house.Position() + Vec3(side, 0, 3.5f));
        RunFor(0.5f);
        const float walk = Navigation::FindPath(Hero().Position(), square, scenes::kHeroClearance).Length();
        const float speed = Hero().Get<NavAgent>().Speed();
        float took = 0;
        for (; took < walk / speed + kSlack && !IsInRangeXZ(Hero().Position(), square, 0.5f);
             took += tools::Hands::kFrame) {
            hands.Push(Normalized(Flat(square - Hero().Position())));
        }
        hands.Lift();
        EXPECT_LT(DistanceXZ(Hero().Position(), square), 0.5f) << "after " << took << " s, from a walk of " << walk;
    }
}

TEST_F(PlayerTest, ALaterScriptedWalkReplacesTheFirst) {
    Start();
    std::string arrivals;
    const Vec3 goal = Hero().Position() + kRight * 3.f;
    Cowboy().MoveTo(Hero().Position() - kRight * 3.f, [&] { arrivals += "first"; });
    Cowboy().MoveTo(goal, [&] { arrivals += "second"; });
    RunFor(2);
    EXPECT_EQ(arrivals, "second");
    EXPECT_LE(DistanceXZ(Hero().Position(), goal), 0.1f);
    EXPECT_GT(Steer(kRight, 10).x, 0.5f);
}

TEST_F(PlayerTest, AnItemFollowsMovingHandsAndIsLeftAtItsDropPoint) {
    Start();
    GameObject& item = NewObject(Hero().Position() + kForward);
    GameObject& dropPoint = NewObject(Hero().Position() - kForward);
    Cowboy().GiveToHolder({}, item);
    EXPECT_TRUE(Cowboy().IsHolding());
    Steer(kRight, 60);
    EXPECT_EQ(item.Parent(), Cowboy().GetHoldingPoint({}).Point.Get());

    int landings = 0;
    Cowboy().TakeFromHolder(dropPoint, [&](GameObject&) { ++landings; });
    EXPECT_FALSE(Cowboy().IsHolding());
    RunFor(1);
    EXPECT_EQ(landings, 1);
    EXPECT_LT(Distance(item.Position(), dropPoint.Position()), 0.01f);

    // A take that is cut short by a give is forgotten; one cut short by hiding the worker completes.
    Cowboy().GiveToHolder({}, item);
    Cowboy().TakeFromHolder(dropPoint, [&](GameObject&) { landings += 10; });
    Cowboy().GiveToHolder({}, item);
    Cowboy().TakeFromHolder(dropPoint, [&](GameObject&) { ++landings; });
    Hero().SetActive(false);
    EXPECT_EQ(landings, 2);
}

TEST_F(PlayerTest, LeadsAFollowerOnARopeThatSagsOnceItIsSlack) {
    Start();
    GameObject& animal = NewObject(Hero().Position() - kRight);
    NavAgent& agent = animal.Add<NavAgent>({.speed = 1});
    auto& follower = animal.Add<RopeFollower>({.agent = agent, .stickPoint = animal.AddChild("Neck", kUp * 0.8f)});
    const std::vector<Vec3>& line = The<LineRenderer>(Cowboy().Rope().Object()).Points();

    Cowboy().Rope().StickTo(follower);
    EXPECT_FLOAT_EQ(agent.Speed(), Cowboy().GetAgentSpeed() * 0.9f);
    Steer(kRight, 120);
    EXPECT_EQ(line.size(), 2u);

    hands.Lift();
    RunFor(3);
    EXPECT_LT(DistanceXZ(animal.Position(), Hero().Position()), 2.5f);
    ASSERT_EQ(line.size(), 20u);
    EXPECT_LT(line[10].y, std::min(line.front().y, line.back().y));

    Cowboy().DismountAndClearUp({});
    EXPECT_FALSE(follower.IsHooked());
    EXPECT_EQ(agent.Speed(), 1);
    EXPECT_TRUE(line.empty());
}

TEST_F(PlayerTest, MountsRidesAndDismountsAndTheHorseWalksHome) {
    Start();
    HorseMount& horse = The<HorseMount>();
    const Vec3 home = horse.Position();
    Mount();
    RunFor(1.5f);
    // Away from the rail it is tied to.
    EXPECT_NEAR(Length(Flat(Steer(kRight, 20))), horse.GetSpeed() / 3, 0.3f);
    hands.Lift();

    Tap(The<Button>(The<DismountButton>().Object()));
    RunFor(0.6f);
    EXPECT_FALSE(Cowboy().IsMounted());
    EXPECT_FALSE(horse.CanMount());
    EXPECT_NEAR(Hero().Position().y, 0, 0.01f);
    EXPECT_GT(Length(Steer(kRight, 10)), 0.5f);
    hands.Lift();

    EXPECT_TRUE(RunUntil([&] { return horse.CanMount(); }));
    EXPECT_LT(Distance(horse.Position(), home), 0.05f);
    Mount();
}

TEST_F(PlayerTest, RidingIntoFencesKeepsThemOffHisLegs) {
    Start();
    std::vector<const NavObstacle*> obstacles;
    for (const NavObstacle* obstacle : Shared<Scenes>().FindAll<NavObstacle>()) {
        if (obstacle->IsActiveAndEnabled()) obstacles.push_back(obstacle);
    }
    NavAgent& horse = The<HorseMount>().Object().Get<NavAgent>();
    const Vec3 home = horse.Position();
    Mount();
    float nearest = 10;
    for (float yaw = 0; yaw < 360; yaw += 45) {
        horse.Warp(home);
        for (int frame = 0; frame < 150; ++frame) {
            hands.Push(Yaw(yaw) * kForward);
            for (const NavObstacle* obstacle : obstacles) {
                nearest = std::min(nearest, obstacle->DistanceTo(Hero().Position()));
            }
        }
    }
    EXPECT_GT(nearest, scenes::kHeroBodyRadius);
}

TEST_F(PlayerTest, DoesNotMountWithFullHandsOrAFingerOnTheScreen) {
    Start();
    Cowboy().Warp(The<HorseMount>().Object().ToWorld(kRight));
    RunFor(0.5f);
    Steer(kZero, 60);
    EXPECT_FALSE(Cowboy().IsMounted());

    Cowboy().GiveToHolder({}, NewObject(Hero().Position()));
    hands.Lift();
    RunFor(1.5f);
    EXPECT_FALSE(Cowboy().IsMounted());
}

// Seen over him, a cow's or a prize's bubble would read as his own.
TEST_F(PlayerTest, AnothersBubbleKeepsOffTheHeroStandingJustBehindItsOwner) {
    Start();
    const Camera& camera = Camera::Main();
    const Vec3 towardsCamera = Normalized(Flat(camera.Object().Position() - Hero().Position()));
    const auto seen = [&](Vec3 point) { return Vec2(camera.WorldToScreen(point)); };
    struct Case {
        const char* what;
        float height;  ///< Of the sign over its owner.
        bool isRound;
    };
    for (const Case& c : {Case{"a cow's", 2.1f, true}, Case{"a prize's", 2.6f, false}}) {
        SCOPED_TRACE(c.what);
        // He stands just behind its owner, and a little to the side.
        GameObject& owner = NewObject(Hero().Position() + towardsCamera * 1.3f + kRight * 0.3f);
        Canvas& sign = scenes::ui::Sign(owner, kUp * c.height);
        const UiRect& body = c.isRound ? *scenes::ui::IconBubble(sign, {}).Object().Parent()->Find<UiRect>()
                                       : scenes::ui::Bubble(sign, {420, 130}).Object().Get<UiRect>();
        RunFor(0.5f);
        const Rect drawn = body.ScreenArea();
        EXPECT_GT(drawn.Size().x, 10) << "gone";
        for (const float height : {0.9f, 1.4f, 1.8f}) {
            EXPECT_FALSE(drawn.Contains(seen(Hero().Position() + kUp * height))) << "over him " << height;
        }
        owner.Destroy();
    }
}

// A bubble over the goods on his back reads as his own as well, such as a shearer's call for hay when the shearer
// stands just beyond him.
TEST_F(PlayerTest, AnothersBubbleKeepsOffTheStackOnTheHerosBack) {
    Start();
    const Camera& camera = Camera::Main();
    const Vec3 awayFromCamera = Normalized(Flat(Hero().Position() - camera.Object().Position()));
    const auto seen = [&](Vec3 point) { return Vec2(camera.WorldToScreen(point)); };
    BackpackController& stack = Cowboy().Backpack();
    struct Case {
        int carried;
        bool mayHide;  ///< A stack so tall that it hides the bubble's owner may leave no room for the bubble.
    };
    for (const Case& c : {Case{4, false}, Case{8, true}}) {
        const int carried = c.carried;
        SCOPED_TRACE(carried);
        stack.ClearBackpack();
        stack.AddItem(ResourceType::Wool, carried);
        GameObject& owner = NewObject(Hero().Position() + awayFromCamera * 0.8f);
        Canvas& sign = scenes::ui::Sign(owner, kUp * 2.3f);
        const UiRect& body = *scenes::ui::IconBubble(sign, {}).Object().Parent()->Find<UiRect>();
        RunFor(0.5f);
        ASSERT_EQ(Count(stack.Items()), carried);
        const Rect drawn = body.ScreenArea();
        EXPECT_TRUE(c.mayHide || drawn.Size().x > 10) << "gone";
        for (const Handle<BackpackItem>& item : stack.Items()) {
            EXPECT_FALSE(drawn.Contains(seen(item->Position()))) << "over his stack";
        }
        owner.Destroy();
    }
}

}  // namespace
}  // namespace level
