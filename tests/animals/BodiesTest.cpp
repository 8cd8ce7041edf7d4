#include <numbers>

#include "HerdTest.h"
#include "animals/birds/BaseBird.h"
#include "animals/birds/BirdsManager.h"
#include "art/animals/Animals.h"
#include "engine/render/ModelRenderer.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Bulk.h"
#include "level/player/PlayerMovement.h"
#include "level/riding/HorseMount.h"
#include "scenes/player/PlayerPrefabs.h"
#include "units/workers/AIWorker.h"

namespace animals {
namespace {

/// As far as its walking agent keeps others off.
constexpr float kTurkeyRadius = 0.25f;
/// Less than this of one body in another is only touching.
constexpr float kGraze = 0.01f;
/// As far as a galloping horse may push an animal that it runs into: a step aside, not a shove across the yard.
constexpr float kNudge = 0.5f;

/// The hero walking into the animals of each ranch.
class BodiesTest : public HerdTest {
protected:
    static void Open(int level) {
        SaveFile& save = SaveFile::Instance();
        save.level = level;
        save.CreateCachedLevelData();
        save.isNewLevelLoadingFirstTime() = false;
    }

    /// Whether `point` is inside what the animal's figure draws of its trunk and head (or its trunk alone), below his
    /// shoulders.
    static bool IsInBody(const GameObject& animal, Vec3 point, bool withHead = true) {
        for (const ModelRenderer* figure : animal.FindAllInChildren<ModelRenderer>()) {
            if (!figure->IsActiveAndEnabled()) continue;
            const Bounds trunk = figure->Model()->BoundsBelow("Trunk", scenes::kBodyHeight);
            const Bounds head = figure->Model()->BoundsBelow("Head", scenes::kBodyHeight);
            const Vec3 local = figure->Object().ToLocal(point);
            return !trunk.IsEmpty() && std::abs(local.x) < std::max(-trunk.min.x, trunk.max.x) &&
                   local.z > trunk.min.z && local.z < (withHead ? std::max(trunk.max.z, head.max.z) : trunk.max.z);
        }
        return false;
    }

    /// Pushes the stick straight at her middle for a while, as a player heading for her would.
    bool WalksInto(const GameObject& animal, Vec3 from, float seconds) {
        Player().Warp(from);
        bool wentIn = false;
        for (float left = seconds; left > 0; left -= tools::Hands::kFrame) {
            hands.Push(Flat(animal.Position() - Hero().Position()));
            wentIn |= IsInBody(animal, Hero().Position());
        }
        hands.Lift();
        return wentIn;
    }

    static GameObject& Horse() { return The<level::HorseMount>().Object(); }

    void Mount() {
        Player().Warp(Horse().ToWorld(kRight));
        ASSERT_TRUE(RunUntil([] { return Player().IsMounted(); }, 3));
        RunFor(1);
    }

    /// One cow in that state alone in a quiet yard, settled, and the hero on his horse.
    template <class State>
    BaseAnimal& MountBesideACow() {
        Start([] {
            AddQuietYard();
            AddAnimal<State>();
        });
        BaseAnimal& cow = The<BaseAnimal>();
        EXPECT_TRUE(RunUntil([&] { return !cow.IsBusy(); }));
        Mount();
        return cow;
    }

    /// Points round what the saddled horse draws below a man's shoulders: its round trunk, and its nose.
    static std::vector<Vec3> HorseOutline() {
        const ModelRef horse = art::SaddledHorse();
        const Bounds trunk = horse->BoundsBelow("Trunk", scenes::kBodyHeight);
        const Vec3 middle = trunk.Center();
        const Vec3 half = trunk.Size() / 2.f - kGraze;
        std::vector<Vec3> outline{{0, 0, horse->BoundsBelow("Head", scenes::kBodyHeight).max.z - kGraze}};
        for (int i = 0; i < 16; ++i) {
            const float angle = float(i) * std::numbers::pi_v<float> / 8;
            outline.emplace_back(middle.x + half.x * std::cos(angle), 0, middle.z + half.z * std::sin(angle));
        }
        return outline;
    }

    /// Whether some of the horse stands in the animal's body, or some of her in the horse's.
    static bool IsRiddenInto(const GameObject& animal) {
        static const std::vector<Vec3> outline = HorseOutline();
        const GameObject& horse = Horse();
        const auto isInHer = [&](Vec3 point) { return IsInBody(animal, horse.ToWorld(point)); };
        const Vec3 her = horse.ToLocal(animal.Position());
        const Bounds trunk = art::SaddledHorse()->BoundsBelow("Trunk", scenes::kBodyHeight);
        const bool sheIsIn = std::abs(her.x) < trunk.max.x && her.z > trunk.min.z && her.z < trunk.max.z;
        return sheIsIn || std::ranges::any_of(outline, isInHer);
    }

    /// Whether some of the line down the middle of the horse, from its rump to its nose, stands in the animal's trunk:
    /// more than her nose grazing it as she turns round it.
    static bool IsRiddenThrough(const GameObject& animal) {
        const ModelRef horse = art::SaddledHorse();
        const float rump = horse->BoundsBelow("Trunk", scenes::kBodyHeight).min.z;
        const float nose = horse->BoundsBelow("Head", scenes::kBodyHeight).max.z;
        constexpr int kPoints = 12;
        for (int i = 0; i <= kPoints; ++i) {
            const float along = rump + (nose - rump) * float(i) / kPoints;
            if (IsInBody(animal, Horse().ToWorld({0, 0, along}), false)) return true;
        }
        return false;
    }

    /// Rides straight at her middle for a while, as a player heading for her would.
    bool RidesInto(const GameObject& animal, Vec3 from, float seconds) {
        Horse().Get<NavAgent>().Warp(from);
        bool wentIn = false;
        for (float left = seconds; left > 0; left -= tools::Hands::kFrame) {
            hands.Push(Flat(animal.Position() - Horse().Position()));
            wentIn |= IsRiddenInto(animal);
        }
        hands.Lift();
        return wentIn;
    }
};

/// A grown animal of a ranch, waiting to be taken.
struct Waiting {
    int level;
    std::string_view yardKey;
    int yardIndex;
    AnimalType type;
};

class StandingAnimalTest : public BodiesTest, public testing::WithParamInterface<Waiting> {};

TEST_P(StandingAnimalTest, TheHeroWalkedStraightAtHerStaysOutOfHerBodyAndStillRopesHer) {
    const Waiting& waiting = GetParam();
    Start([&] {
        Open(waiting.level);
        AddQuietYard(waiting.yardIndex, std::string(waiting.yardKey));
        AddAnimal<PregnantState>(AnimalOldness::Middle, waiting.type);
    });
    BaseAnimal& animal = The<BaseAnimal>();
    ASSERT_TRUE(RunUntil([&] { return !animal.IsBusy(); }));
    const GameObject& her = animal.Object();
    // At her nose, her flank and her rump, and slanting in at her hind quarters.
    for (const Vec3& side : {her.Forward(), her.Right(), -her.Forward(), Normalized(-her.Right() - her.Forward())}) {
        EXPECT_FALSE(WalksInto(her, her.Position() + side * 5.f, 3)) << "from " << side.x << ", " << side.z;
    }
    bool wentIn = false;
    const bool roped = RunUntil(
        [&] {
            wentIn |= IsInBody(her, Hero().Position());
            return Player().Rope().GetAnimal() == &animal;
        },
        5);
    EXPECT_TRUE(roped);
    EXPECT_FALSE(wentIn);
}

INSTANTIATE_TEST_SUITE_P(CowAndSheep, StandingAnimalTest,
                         testing::Values(Waiting{0, "Cow Manager Upgrade", 1, AnimalType::Cow},
                                         Waiting{1, "Sheep Manager Upgrade", 1, AnimalType::Sheep}),
                         [](const auto& info) { return std::string(NameOf(info.param.type)); });

TEST_F(BodiesTest, TheHeroWalksThroughAYardFullOfSheepWithoutStickingOrSinkingIntoOne) {
    constexpr int kFlock = 11;  // One on every place of the largest yard.
    Start([] {
        Open(1);
        AddQuietYard(1, "Sheep Manager Upgrade");
        for (int i = 0; i < kFlock; ++i) AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Sheep);
    });
    const std::vector<BaseAnimal*> flock = Shared<Scenes>().FindAll<BaseAnimal>();
    ASSERT_EQ(Count(flock), kFlock);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::none_of(flock, &BaseAnimal::IsBusy); }));
    const GameObject& yard = Thing("sheepYard");
    const auto isInOne = [&] {
        return std::ranges::any_of(
            flock, [](const BaseAnimal* sheep) { return IsInBody(sheep->Object(), Hero().Position()); });
    };
    bool wentIn = false;
    const auto watch = [&] {
        wentIn |= isInOne();
        return false;
    };
    // Along the middle of the yard, from fence to fence and back, between the places of the rows.
    for (const float across : {-5.6f, 5.6f, -5.6f}) {
        Player().Warp(yard.ToWorld({-across, 0, 5.7f}));
        ASSERT_FALSE(isInOne()) << "he would start in one";
        const Vec3 far = yard.ToWorld({across, 0, 5.7f});
        EXPECT_TRUE(hands.WalkTo([&] { return far; }, 0.3f, 6, watch)) << "stuck on the way to " << across;
    }
    EXPECT_FALSE(wentIn);
}

TEST_F(BodiesTest, TheHeroWalkingAtACowWithHerNoseAtTheFenceGoesRoundHerRump) {
    Start([] {
        AddQuietYard();
        AddAnimal<PregnantState>();
    });
    BaseAnimal& cow = The<BaseAnimal>();
    ASSERT_TRUE(RunUntil([&] { return !cow.IsBusy(); }));
    const GameObject& yard = Thing("cowYard");
    const GameObject& her = cow.Object();
    // Across the yard with her nose to its side fence, and he comes at her flank nearer her nose than her middle.
    cow.Agent().Warp(yard.ToWorld({4.6f, 0, 5.2f}));
    cow.Object().SetRotation(yard.Rotation() * LookRotation(kRight));
    RunFor(tools::Hands::kFrame);
    const Vec3 stood = her.Position();
    Player().Warp(yard.ToWorld({5, 0, 2}));
    const Vec3 far = yard.ToWorld({5, 0, 8.4f});
    EXPECT_TRUE(hands.WalkTo([&] { return far; }, 0.3f, 6)) << "stuck at her nose";
    EXPECT_LT(DistanceXZ(her.Position(), stood), kNudge);
}

TEST_F(BodiesTest, ACowWalkingAtTheStandingHeroGoesRoundHimAndStillGetsWhereSheWent) {
    Start([] {
        AddQuietYard();
        AddAnimal<IdleState>();
    });
    BaseAnimal& cow = The<BaseAnimal>();
    ASSERT_TRUE(RunUntil([&] { return !cow.IsBusy(); }));
    const GameObject& yard = Thing("cowYard");
    const Vec3 middle = yard.ToWorld({0, 0, 5.2f});
    // Straight at him from either side, and slanting past him.
    for (const Vec3& from : {Vec3(4, 0, 0), Vec3(-4, 0, 0), Vec3(4, 0, 1)}) {
        SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.z);
        Player().Warp(middle);
        cow.Agent().Warp(yard.ToWorld(Vec3(0, 0, 5.2f) + from));
        bool there = false;
        cow.MoveUntilFinish(yard.ToWorld(Vec3(0, 0, 5.2f) - from), [&] { there = true; });
        bool wentIn = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                wentIn |= IsInBody(cow.Object(), Hero().Position());
                return there;
            },
            10));
        EXPECT_FALSE(wentIn);
        EXPECT_LT(DistanceXZ(Hero().Position(), middle), 0.01f) << "she pushed him aside";
    }
}

TEST_F(BodiesTest, TheRiderRiddenStraightAtACowKeepsHisHorseOutOfHerBodyAndComesToHerSide) {
    BaseAnimal& cow = MountBesideACow<PregnantState>();
    const GameObject& her = cow.Object();
    const Vec3 middle = Thing("cowYard").ToWorld({0, 0, 5.2f});
    // At her nose, her flank and her rump, and slanting in at her hind quarters, each time in the middle of her yard,
    // where there is room to come at her from every side.
    for (const Vec3& side : {kForward, kRight, -kForward, Normalized(-kRight - kForward)}) {
        SCOPED_TRACE(testing::Message() << "from " << side.x << ", " << side.z);
        cow.Agent().Warp(middle);
        RunFor(tools::Hands::kFrame);
        const Vec3 way = her.ToWorld(side) - her.Position();
        EXPECT_FALSE(RidesInto(her, her.Position() + way * 3.5f, 1.5f));
        EXPECT_TRUE(Player().Mover().IsAgainst(*Shared<level::BulkList>().Of(her.Position())));
    }
}

TEST_F(BodiesTest, ACowWalkingAtTheRiderWhoStandsStillGoesRoundHisHorseAndStillGetsWhereSheWent) {
    BaseAnimal& cow = MountBesideACow<IdleState>();
    const GameObject& yard = Thing("cowYard");
    const Vec3 middle = yard.ToWorld({0, 0, 5.2f});
    NavAgent& horse = Horse().Get<NavAgent>();
    // At his horse's flank from either side, at its nose, and slanting past its rump.
    for (const Vec3& from : {Vec3(4, 0, 0), Vec3(-4, 0, 0), Vec3(0, 0, 4.5f), Vec3(4, 0, -1.5f)}) {
        SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.z);
        horse.Warp(middle);
        Horse().SetRotation(kNoRotation);
        cow.Agent().Warp(middle + from);
        RunFor(tools::Hands::kFrame);
        bool there = false;
        cow.MoveUntilFinish(middle - from, [&] { there = true; });
        bool wentThrough = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                wentThrough |= IsRiddenThrough(cow.Object());
                return there;
            },
            10));
        EXPECT_FALSE(wentThrough);
        EXPECT_LT(DistanceXZ(Horse().Position(), middle), 0.01f) << "she pushed his horse aside";
    }
}

TEST_F(BodiesTest, ACowRiddenIntoAtAGallopIsOnlyNudged) {
    BaseAnimal& cow = MountBesideACow<PregnantState>();
    const GameObject& her = cow.Object();
    const Vec3 middle = Thing("cowYard").ToWorld({0, 0, 5.2f});
    // At her flank, her nose and her hind quarters, from far enough off to be at full gallop when he reaches her.
    for (const Vec3& side : {kRight, kForward, Normalized(kRight - kForward)}) {
        SCOPED_TRACE(testing::Message() << "from " << side.x << ", " << side.z);
        cow.Agent().Warp(middle);
        RunFor(tools::Hands::kFrame);
        const Vec3 stood = her.Position();
        RidesInto(her, stood + (her.ToWorld(side) - stood) * 4.f, 1);
        EXPECT_LT(DistanceXZ(her.Position(), stood), kNudge);
    }
}

TEST_F(BodiesTest, TheRiderRidesThroughAYardFullOfHorsesWithoutStickingOrRidingIntoOne) {
    constexpr int kHerd = 8;  // One on every place of the largest yard.
    Start([] {
        AddQuietYard(kHorseYard);
        for (int i = 0; i < kHerd; ++i) AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Horse);
    });
    const std::vector<BaseAnimal*> herd = Shared<Scenes>().FindAll<BaseAnimal>();
    ASSERT_EQ(Count(herd), kHerd);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::none_of(herd, &BaseAnimal::IsBusy); }));
    Mount();
    const GameObject& yard = Thing("horseYard");
    const auto isInOne = [&] {
        return std::ranges::any_of(herd, [](const BaseAnimal* horse) { return IsRiddenInto(horse->Object()); });
    };
    bool wentIn = false;
    const auto watch = [&] {
        wentIn |= isInOne();
        return false;
    };
    // From his horse's place to the other front corner, across the herd to the back fence between the last two places,
    // and across it again to the first front corner.
    for (const Vec3& corner : {Vec3(4.8f, 0, 3.2f), Vec3(0, 0, 10.8f), Vec3(-5, 0, 3.4f)}) {
        const Vec3 far = yard.ToWorld(corner);
        EXPECT_TRUE(hands.WalkTo([&] { return far; }, 0.5f, 10, watch))
            << "stuck on the way to " << corner.x << ", " << corner.z;
    }
    EXPECT_FALSE(wentIn);
}

/// A hired hand's errand to a cow of a full yard.
struct Errand {
    std::string_view worker;  ///< His id.
    std::string_view hiring;  ///< The key that hires him.
    std::string_view house;   ///< The key of the house that he leads her to.
    std::string state;        ///< What she waits in for him.
};

class ErrandTest : public BodiesTest, public testing::WithParamInterface<Errand> {
protected:
    static constexpr int kHerd = 4;  // With his, as many as the yard keeps.

    /// Sends him out with the others standing across his way, one after another, flank on or slanting by `slant`.
    const units::AIWorker& SetOut(float slant) {
        const Errand& errand = GetParam();
        Start([&] {
            AddQuietYard();
            for (const std::string_view key : {errand.hiring, errand.house}) SetProgress(std::string(key), 1);
            for (int i = 0; i < kHerd; ++i) AddAnimal<IdleState>();
            SaveFile& save = SaveFile::Instance();
            AddRecord(save.animals(), {.State = errand.state, .Type = AnimalType::Cow, .Id = save.animalId()++});
        });
        herd = Shared<Scenes>().FindAll<BaseAnimal>();
        const units::AIWorker& worker = The<units::AIWorker>(Thing(errand.worker));
        Player().Warp(Thing("hay").Position());  // Out of their way.
        const NavAgent& legs = worker.Object().Get<NavAgent>();
        if (!RunUntil([&] { return Length(legs.Velocity()) > 1; })) throw std::logic_error("He has not set out");
        const Vec3 ahead = Normalized(Flat(legs.Velocity()));
        int inTheWay = 0;
        for (BaseAnimal* cow : herd) {
            if (cow == worker.CurrentTarget()) continue;
            cow->Agent().Warp(worker.Position() + ahead * (kSpacing * float(++inTheWay)));
            cow->Object().SetRotation(LookRotation(glm::cross(kUp, ahead) + ahead * slant));
        }
        return worker;
    }

    /// Whether he has brought his one to her house within `seconds`; `wentIn` tells whether he went into any.
    bool Delivers(const units::AIWorker& worker, float seconds, bool& wentIn) {
        return RunUntil(
            [&] {
                const auto isIn = [&](const BaseAnimal* cow) { return IsInBody(cow->Object(), worker.Position()); };
                wentIn |= std::ranges::any_of(herd, isIn);
                return CowsIn<LactationProcessState, DeathProcessState>() == 1;
            },
            seconds);
    }

    std::vector<BaseAnimal*> herd;

private:
    static constexpr float kSpacing = 1.5f;
};

TEST_P(ErrandTest, AWorkerWalksRoundCowsStandingAcrossHisWayAndStillLeadsHisOneAway) {
    const units::AIWorker& worker = SetOut(0);
    ASSERT_EQ(Count(herd), kHerd + 1);
    bool wentIn = false;
    EXPECT_TRUE(Delivers(worker, 40, wentIn)) << "his errand stalled";
    EXPECT_FALSE(wentIn);
}

TEST_P(ErrandTest, AWorkerHeldUpByCowsStandingInOneAnotherAcrossHisWayWalksThroughThemRatherThanWait) {
    const units::AIWorker& worker = SetOut(0.2f);  // Slanting, each reaches into the next.
    bool wentIn = false;
    EXPECT_TRUE(Delivers(worker, 30, wentIn)) << "his errand stalled";  // Unhindered, the butcher takes 23 s.
}

INSTANTIATE_TEST_SUITE_P(MilkmaidAndButcher, ErrandTest,
                         testing::Values(Errand{"milkmaid", "Milkmaid Worker Progress", "Lactation House Upgrade",
                                                GetStateName<LactationState>()},
                                         Errand{"butcher", "Butcher Worker Progress", "Death House Upgrade",
                                                GetStateName<OldState>()}),
                         [](const auto& info) { return std::string(info.param.worker); });

TEST_F(BodiesTest, TheHeroChasingATurkeyRunsRoundItRatherThanThroughItAndCatchesIt) {
    Start([] {
        Open(2);
        SetProgress("Bird Nest Upgrade", 1);
        AddRecord(SaveFile::Instance().birds(), {.Status = BirdStatus::Old, .Type = ResourceType::BirdGobbler});
    });
    RunFor(8);
    const Handle<BaseBird> turkey = The<BirdsManager>().FindRoamingBird();
    ASSERT_TRUE(turkey);
    Player().Warp(Thing("turkeyYard").Position());
    float nearest = 1e6f;
    const auto isCaught = [&] {
        if (turkey->IsRoaming()) nearest = std::min(nearest, DistanceXZ(Hero().Position(), turkey->Position()));
        return Player().Backpack().HaveBirds();
    };
    EXPECT_TRUE(hands.Chase([&] { return turkey->Position(); }, 30, isCaught));
    EXPECT_GT(nearest, kTurkeyRadius) << "he ran into it";
}

}  // namespace
}  // namespace animals
