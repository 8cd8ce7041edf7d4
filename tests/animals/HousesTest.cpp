/*
 * Plays scenes on a running ranch around the birth house, the milking houses and the butcheries.
 * The callback given to Start writes yard and animal records into the save. The test then moves
 * the hero with helpers such as Lead, Carry and WalkTo, lets time run, and checks animal states,
 * piles, the save and sent reports. Restart plays on from what was saved, so references into the
 * scene are fetched again after it. Several checks depend on the order in which animals are added,
 * because they are found by names such as "Cow 0".
 */
#include <list>

#include "HerdTest.h"
#include "animals/houses/BirthHouse.h"
#include "animals/houses/DeathHouse.h"
#include "animals/houses/HarvestHouses.h"
#include "art/ui/Sprites.h"
#include "core/common/Extensions.h"
#include "core/fillbars/FillBar.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/zones/NearMiss.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/Piles.h"
#include "scenes/player/PlayerPrefabs.h"

namespace animals {
namespace {

// The helpers are static, so the captureless callbacks and conditions handed to Start and RunUntil
// can call them without the fixture.
class HousesTest : public HerdTest {
protected:
    /// A quiet cow yard with the first milking house and the first butchery.
    static void AddYardWithHouses() {
        // Has to stay a reference: the levels below are written into the yard's own record. They
        // agree with the progress keys, one house of each kind at level 1.
        AnimalsManagerSaveData& yard = AddQuietYard();
        yard.LactationHouseLevels = {1};
        yard.DeathHouseLevels = {1};
        SetProgress("Lactation House Upgrade", 1);
        SetProgress("Death House Upgrade", 1);
    }

    /// A spot of the birth house's square, from its middle, as seen from the house.
    static Vec3 OnSquare(Vec2 offset) {
        // The offset's y runs along the house's z, and the square's rotation turns it with the
        // house. Negative y lies in front, so (0, -3.5) is 3.5 in front of the middle.
        const GameObject& square = Thing("cowBirthHouse").Child("Entrance");
        return square.Position() + square.Rotation() * Vec3(offset.x, 0, offset.y);
    }

    // Reads the saved record, which can still be asked after a restart. It needs an animal in the
    // save, so it must not be called once the last one is gone.
    static float Passed() { return SaveFile::Instance().animals().at(0)->StatePassedTime; }

    static std::vector<platform::SentReport> Sent(std::string_view name) {
        return platform::Installed<platform::OfflineCustomAnalytics>().sent.Named(name);
    }
};

TEST_F(HousesTest, QuittingInTheMiddleOfMilkingFindsTheCowInsideAndTheMilkStillComing) {
    Start([] {
        AddYardWithHouses();
        AddAnimal<LactationState>();
    });
    Lead(Animal("Cow 0"), "milk1");
    // Stops with 4 of the 15 items out. The other 11 have to follow after the restart: a batch
    // begun anew would end at 19, a forgotten one at 4.
    ASSERT_TRUE(RunUntil([] { return Stock("milk1") == 4; }));
    ASSERT_EQ(Sent("CowMilked").size(), 1u);
    // Copied before the restart, as the cow is looked up anew afterwards.
    const Vec3 stall = Animal("Cow 0").Position();

    Restart();
    BaseAnimal& cow = Animal("Cow 0");
    EXPECT_TRUE(cow.IsIn<LactationProcessState>());
    EXPECT_LT(Distance(cow.Position(), stall), 0.05f);
    // The yard has a single milking house, so none is free while the restored cow stands in it.
    EXPECT_EQ(Cows().GetFreeLactationHouse(), nullptr);

    ASSERT_TRUE(RunUntil([&] { return cow.IsIn<HungryState>(); }, 40));
    EXPECT_EQ(Stock("milk1"), 15);
    EXPECT_TRUE(SaveFile::Instance().lastLactationDropTime().empty());
    EXPECT_NE(Cows().GetFreeLactationHouse(), nullptr);
    EXPECT_TRUE(Cows().Animals().Contains(&cow));
}

TEST_F(HousesTest, AFullPileLosesTheMilkButDoesNotHoldTheCow) {
    Start([] {
        AddYardWithHouses();
        // One item below the 30 at which the pile ends, so nearly the whole batch finds no room.
        SaveFile::Instance().wareHouses()["Lactation House Upgrade"] = 29;
        AddAnimal<LactationProcessState>().StateDuration = 12;
    });
    // She has 12 seconds of milking to go. A limit of 13 fails if the full pile keeps her waiting.
    ASSERT_TRUE(RunUntil([] { return CowsIn<HungryState>() == 1; }, 13));
    EXPECT_EQ(Stock("milk1"), 30);
}

TEST_F(HousesTest, AHouseTakesOnlyTheAnimalsThatItIsFor) {
    Start([] {
        AddYardWithHouses();
        AddAnimal<PregnantState>();
    });
    Lead(Animal("Cow 0"), "milk1");
    // Gives the milking house time to take her, so that the rope still holding her means a
    // refusal.
    RunFor(1);
    EXPECT_EQ(Player().Rope().GetAnimal(), &Animal("Cow 0"));
}

TEST_F(HousesTest, PlatesRaiseAHouseThroughItsTablesAndBoostsShortenAllButTheButchery) {
    Start([] {
        AddYardWithHouses();
        SetProgress("Milkmaid Worker Progress", 1);
        SaveFile::Instance().money() = 1000;
    });
    const LactationHouse& house = The<LactationHouse>(Thing("milk2"));
    const std::string key = "Lactation House 2 Upgrade";
    // The first purchase builds the second house and the next two raise it, so levels 1, 2 and 3
    // give 15, 17 and 20 items.
    for (const int items : {15, 17, 20}) {
        Buy(key);
        EXPECT_EQ(house.GetItemsToDrop(), items);
        WalkTo(Thing("milk2").Child("Take"));
    }
    // The first house keeps its seeded level 1. The build has a report of its own, which makes the
    // second upgrade report the one for level 3.
    EXPECT_EQ(YardRecord().LactationHouseLevels, (std::vector{1, 3}));
    EXPECT_EQ(Sent("Build_lactation").at(0).parameters.At("Number"), "2");
    EXPECT_EQ(Sent("Upg_lactation").at(1).parameters.At("Upgrade"), "3");

    // The two boosts add up to 100 and the expected times are halved: 55 becomes 27.5 and 10
    // becomes 5, while the butchery keeps its 35. No frame runs in between, so the durations must
    // follow the save at once.
    SaveFile::Instance().xpData.BoostAnimals = 20;
    SaveFile::Instance().overallBoost = 80;
    EXPECT_FLOAT_EQ(house.GetDuration(), 55.f / 2);
    EXPECT_FLOAT_EQ(Cows().GetBirthHouse().GetDuration(), 10.f / 2);
    EXPECT_FLOAT_EQ(The<DeathHouse>(Thing("butchery1")).GetDuration(), 35);
}

TEST_F(HousesTest, AMotherTurnedAwayFromAFullBirthHouseIsFreeAgain) {
    Start([] {
        AddQuietYard();
        // This birth ends after a second, and its calf then fills the house before the second
        // mother arrives.
        AddAnimal<BirthProcessState>().StateDuration = 1;
        AddAnimal<PregnantState>();
    });
    ASSERT_TRUE(RunUntil([] { return CowsIn<BornState>() == 1; }));

    BaseAnimal& second = Animal("Cow 1");
    Lead(second, "cowBirthHouse");
    EXPECT_EQ(Player().Rope().GetAnimal(), nullptr);
    EXPECT_TRUE(second.IsIn<PregnantState>()) << "The newborn still has the place";
    EXPECT_TRUE(Cows().Animals().Contains(&second));

    // The newborn is "Cow 2", after the seeded 0 and 1. Carrying her off frees the place, and the
    // same mother is now accepted.
    Carry(Animal("Cow 2"), "calfNursery");
    Lead(second, "cowBirthHouse");
    EXPECT_TRUE(RunUntil([&] { return second.IsIn<BirthProcessState>(); }, 10));
}

TEST_F(HousesTest, WhoeverWaitsAnywhereOnTheBirthHousesSquareIsHandedTheCalf) {
    // Each round plays a new game in its own folder. A list doesn't move its elements as it grows,
    // and the folders live until the test ends, so none goes while a game may be using it.
    std::list<support::TempFolder> games;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        SCOPED_TRACE(testing::Message() << "at " << corner.x << ", " << corner.y);
        options.desktop.dataFolder = games.emplace_back().Path();
        Start([] {
            AddQuietYard();
            AddAnimal<PregnantState>();
        });
        Rope(Animal("Cow 0"));
        // Half the zone's size times a corner such as (1, -1) puts his middle on the very corner.
        // The tolerance of 0.05 keeps him from stopping well inside it.
        WalkTo(OnSquare(corner * scenes::kZoneSize / 2.f), 0.05f);
        ASSERT_TRUE(RunUntil([] { return CowsIn<BornState>() == 1; }, 15));
        EXPECT_TRUE(RunUntil([] { return Player().IsHolding(); }, 3));
    }
}

// Seen from above, a bubble as high over a calf lying in the straw as over a cow floats up against the house's emblem.
TEST_F(HousesTest, ANewbornsBubbleFloatsNoFurtherAboveHerThanSheIsTallAndAGrownAnimalsClearsHer) {
    Start([] {
        AddQuietYard();
        AddAnimal<BornState>(AnimalOldness::Born);
        AddAnimal<HungryState>();
    });
    // The height of her body as it shows, and of the bubble's tip over it.
    const auto measure = [](const BaseAnimal& animal) {
        float top = 0, tip = 0;
        for (const Animator* figure : animal.Object().FindAllInChildren<Animator>()) {
            // An animal can carry figures that are not showing, and their bounds must not count.
            // The top is a world height, which equals her own height while she stands on ground at
            // zero.
            if (figure->IsActiveAndEnabled()) top = figure->Object().Get<ModelRenderer>().WorldBounds().max.y;
        }
        for (const Canvas* sign : animal.Object().FindAllInChildren<Canvas>()) {
            // Her signs are told apart by their sprite. The image is used without a null check, so
            // each canvas under an animal needs one.
            if (sign->Object().FindInChildren<Image>()->Sprite() == art::sprites::RoundBubble()) {
                tip = sign->Object().Position().y;
            }
        }
        // The gap is negative if the tip is inside the body: a top of 1.2 and a tip of 1.5 give
        // 0.3.
        return std::pair(top, tip - top);
    };
    RunFor(1);
    EXPECT_GT(measure(Animal("Cow 1")).second, 0);
    const auto [calfHeight, overCalf] = measure(Animal("Cow 0"));
    EXPECT_GT(overCalf, 0);
    EXPECT_LT(overCalf, calfHeight);
}

TEST_F(HousesTest, ACalfLyingThereSinceARestartIsHandedOverOnTheSquareButNotBeyond) {
    Start([] {
        AddQuietYard();
        AddAnimal<BornState>(AnimalOldness::Born);
    });
    // The corner beyond the calf's own reach.
    const Vec3 corner = OnSquare(Vec2(1, -1) * scenes::kZoneSize / 2.f);
    // He touches the corner and walks straight on, so a handover begun there has to lapse when he
    // leaves.
    WalkTo(corner, 0.05f);
    WalkTo(OnSquare({0, -3.5f}));
    RunFor(2);
    EXPECT_FALSE(Player().IsHolding()) << "He has stepped away from the square";

    WalkTo(corner, 0.05f);
    EXPECT_TRUE(RunUntil([] { return Player().IsHolding(); }, 3));
}

/// Both are led to a square, and react to the hero as soon as the middle of his ring is over its front edge. Stopped
/// just short of it, he is shown that he is not on it: an arrow by his ring points there.
TEST_F(HousesTest, TheBirthHouseAndTheNurseryTakeTheirAnimalsOnceTheHerosRingIsOnTheirSquares) {
    Start([] {
        AddQuietYard();
        AddAnimal<PregnantState>();
    });
    const auto before = [](std::string_view place, float beyondReach) {
        const GameObject& square = Thing(place).Child("Entrance");
        // Counted from the middle of the square out to where the hero's reach just touches its
        // front edge. A positive beyondReach leaves him short of it, a negative one puts him over:
        // 0.1 and -0.1 are 20 centimetres apart, on either side of the edge.
        const float out = scenes::kZoneSize / 2 + scenes::kHeroReach + beyondReach;
        return square.Position() + square.Rotation() * Vec3(0, 0, -out);
    };
    const level::NearMissCue& cue = The<level::NearMissCue>();
    // A failed ASSERT in here leaves this lambda but not the test, which goes on with the steps
    // below.
    const auto expectShownShort = [&](std::string_view place) {
        const GameObject& square = Thing(place).Child("Entrance");
        ASSERT_NE(cue.Missed(), nullptr) << "Nothing shows that he stands short of " << place;
        // Zero distance to the square's middle means that the missed card covers it, which tells
        // this card from its neighbours.
        EXPECT_EQ(cue.Missed()->DistanceTo(square.Position()), 0) << "it is another card";
        const GameObject& arrow = Hero().Child("Near miss");
        EXPECT_TRUE(arrow.IsActive());
        EXPECT_TRUE(Hero().Child("Near miss frame").IsActive()) << "round the square";
        // Above 0.9 the arrow points within about 26 degrees of the square's middle.
        EXPECT_GT(glm::dot(arrow.Forward(), Normalized(Flat(square.Position() - Hero().Position()))), 0.9f);
    };
    BaseAnimal& mother = Animal("Cow 0");
    Rope(mother);
    Player().Warp(before("cowBirthHouse", 0.1f));
    RunFor(1);
    EXPECT_EQ(Player().Rope().GetAnimal(), &mother) << "His ring is short of the birth house's square";
    expectShownShort("cowBirthHouse");
    Player().Warp(before("cowBirthHouse", -0.1f));
    EXPECT_TRUE(RunUntil([] { return Player().Rope().GetAnimal() == nullptr; }, 2));
    EXPECT_EQ(cue.Missed(), nullptr) << "He is on it";
    const GameObject& house = Thing("cowBirthHouse");
    Player().Warp(house.ToWorld({0, 0, 2.5f}));  // Behind the house, from where the square looks near.
    RunFor(1);
    // The cue may point at some other card here, so just this square is ruled out.
    EXPECT_FALSE(cue.Missed() && cue.Missed()->DistanceTo(house.Child("Entrance").Position()) == 0)
        << "The house stands between";

    ASSERT_TRUE(RunUntil([] { return CowsIn<BornState>() == 1; }, 15));
    WalkTo(Thing("cowBirthHouse").Child("Entrance"));
    ASSERT_TRUE(RunUntil([] { return Player().IsHolding(); }, 3));
    Player().Warp(before("calfNursery", 0.1f));
    RunFor(1);
    EXPECT_TRUE(Player().IsHolding()) << "His ring is short of the nursery's square";
    expectShownShort("calfNursery");
    Player().Warp(before("calfNursery", -0.1f));
    EXPECT_TRUE(RunUntil([] { return !Player().IsHolding(); }, 2));
    Player().Warp(before("calfNursery", 4));
    RunFor(1);
    const Vec3 nursery = Thing("calfNursery").Child("Entrance").Position();
    EXPECT_FALSE(cue.Missed() && cue.Missed()->DistanceTo(nursery) == 0)
        << "Four metres off, he has not stopped for it";
}

/// The animals are led in onto a house's floor, and the calves are born there; the hero who walks after them is
/// stopped at the front of its porch, as by the rest of the house.
TEST_F(HousesTest, TheHeroWhoWalksIntoAHouseIsStoppedAtItsPorch) {
    constexpr float kPorchFront = -1.7f;  // Where its posts stand, from the house's middle.
    Start(AddYardWithHouses);
    for (const char* name : {"cowBirthHouse", "milk1", "butchery1"}) {
        SCOPED_TRACE(name);
        GameObject& entrance = Thing(name).Child("Entrance");
        const GameObject& house = *entrance.Parent();
        WalkTo(entrance);
        for (int frame = 0; frame < 120; ++frame) {
            // The direction is worked out again for each push, so if he slides along the porch he
            // still presses towards the spot where the animals stand.
            hands.Push(Normalized(Flat(house.Child("Animal point").Position() - Hero().Position())));
        }
        hands.Lift();
        // In the house's own space its front lies at lower z, so his foremost point is z plus his
        // radius. With a radius of 0.3, for example, he would have to stop before z = -1.95.
        const Vec3 standing = house.ToLocal(Hero().Position());
        EXPECT_LT(standing.z + scenes::kHeroBodyRadius, kPorchFront + 0.05f);
    }
}

TEST_F(HousesTest, AnOldCowBecomesFifteenMeat) {
    Start([] {
        AddYardWithHouses();
        AddAnimal<OldState>();
    });
    // A handle turns false once the cow is destroyed, which the wait below relies on. A plain
    // reference would dangle by then.
    const Handle<BaseAnimal> cow = Animal("Cow 0");
    Lead(*cow, "butchery1");
    EXPECT_LT(DistanceXZ(cow->Position(), Hero().Position()), 7) << "It has kept up, round the fence too";
    // The slaughter alone takes 35 seconds, which leaves ten for her to get into place.
    ASSERT_TRUE(RunUntil([&] { return !cow; }, 45));
    EXPECT_EQ(Stock("butchery1"), 15);
    EXPECT_TRUE(SaveFile::Instance().animals().empty());
    EXPECT_TRUE(Cows().HasDeathHouseUnlocked());
    EXPECT_NE(Cows().GetFreeDeathHouse(), nullptr);
    EXPECT_FALSE(Player().IsInteracting()) << "He never stepped away from the cow";
}

TEST_F(HousesTest, ASlaughterPaysWhatRemainedHoweverOftenItIsRestored) {
    Start([] {
        AddYardWithHouses();
        AddAnimal<DeathProcessState>().StateDuration = 35;
    });
    // These are moments of the whole process, not of one session, so the passed time has to
    // survive each restart. After the last one about 3 of the 35 seconds remain.
    for (const float moment : {5.f, 20.f, 32.f}) {
        ASSERT_TRUE(RunUntil([&] { return Passed() >= moment; }));
        Restart();
    }
    ASSERT_TRUE(RunUntil([] { return SaveFile::Instance().animals().empty(); }));
    // Exactly one batch: neither paid again at a restart nor cut down to the final seconds.
    EXPECT_EQ(Stock("butchery1"), 15);
}

}  // namespace
}  // namespace animals
