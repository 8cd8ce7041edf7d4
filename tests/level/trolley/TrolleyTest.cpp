/*
 * Plays the trolley's plate on a running Texas ranch and checks what boarding costs, what it saves
 * and where it leads. A test prepares the save in the function it hands to Start, gives the player
 * money or goods, steps him onto the plate and waits for the trolley to be boarded. Lines added to
 * the content files go in before Start. The last tests add goods to the fare and cover the
 * separate trolley that brings the player in.
 */
#include <fstream>

#include "animals/HerdTest.h"
#include "animals/yards/Gates.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/plates/ActivationPlate.h"
#include "level/player/Player.h"
#include "level/trolley/IncomingTrolley.h"
#include "level/trolley/Trolley.h"
#include "meta/map/MapController.h"

namespace level {
namespace {

constexpr const char* kKey = "Trolley Progress";

class TrolleyTest : public animals::HerdTest {
protected:
    static void OpenStation() {
        // Reads the condition from the tuning, so the tests follow whatever level the content asks
        // for. The key needs an entry with at least one condition, and just the first is met here.
        const UpgradeData& needed =
            Shared<Tuning>().Ranch("texas").Get<UnlockListSO>().GetInfo(kKey)->Conditions.front();
        SetProgress(needed.Progress, needed.Level);
    }
    static Trolley& Exit() { return The<Trolley>(); }
    static GameObject& Plate() { return The<ActivationPlate>(Thing("trolley")).Object(); }

    /// Plays a copy of the content in which a file of Texas has more lines.
    void AddToTexas(const std::string& file, const std::string& lines) {
        // Call this before Start, so that the game starts on the copied folder. The copy belongs
        // to this one test, so the added lines reach no other.
        options.contentFolder = content.Path() / "content";
        // /proc/self/exe is Linux's link to the running program, so the content is found beside
        // the binary whatever the working directory is.
        std::filesystem::copy(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/.",
                              options.contentFolder, std::filesystem::copy_options::recursive);
        // The line break in front keeps the new lines apart from a last line that has none of its
        // own. Append mode also creates a file that is not there yet.
        std::ofstream(options.contentFolder / "ranches/texas" / file, std::ios::app) << '\n' << lines << '\n';
    }

    // Puts the player clear of the plate and lets the game run a moment first, so that each call
    // is a fresh step onto it, even if he already stood there.
    void StepOntoPlate() {
        Player().Warp(Plate().Position() - kForward * 2.5f);
        RunFor(0.1f);
        StandAt(Plate());
    }

    support::TempFolder content;
};

TEST_F(TrolleyTest, TakesTheFullFareAndLeavesForTheMapWithEveryoneAboard) {
    Start(OpenStation);
    SetMoney(Exit().GetCost() - 1);
    StepOntoPlate();
    EXPECT_FALSE(Exit().IsBoarded());

    // He has not moved since: the fare is taken once the money is there. With the cost plus 5 in
    // hand, 5 is left.
    SetMoney(Exit().GetCost() + 5);
    ASSERT_TRUE(RunUntil([] { return Exit().IsBoarded(); }, 2));
    EXPECT_EQ(Money(), 5);

    GameObject& car = The<TrolleyCar>(Thing("trolley")).Object();
    ASSERT_TRUE(RunUntil(meta::MapController::IsOnMap, 15));
    EXPECT_TRUE(Hero().IsUnder(car));
    EXPECT_GT(Distance(car.Position(), Thing("trolley").Position()), 3);
    RunFor(3);
    EXPECT_FALSE(The<Button>(The<meta::MapController>().Object().Child("Map screen")).IsReachable());
    EXPECT_EQ(Progress(kKey), 1);
}

TEST_F(TrolleyTest, TheQuestForTheFareIsDoneAsItIsPaidAndNotAfterTheRide) {
    Start([] {
        OpenStation();
        SaveFile::Instance().quest() = "QuestTrolley";
    });
    SetMoney(Exit().GetCost() + 5);
    StepOntoPlate();
    ASSERT_TRUE(Exit().IsBoarded());
    EXPECT_NE(SaveFile::Instance().quest(), "QuestTrolley");
    EXPECT_FALSE(meta::MapController::IsOnMap());
}

TEST_F(TrolleyTest, APurchaseSurvivesAKillDuringBoardingAndIsNotOfferedAgain) {
    Start(OpenStation);
    SetMoney(Exit().GetCost());
    StepOntoPlate();
    ASSERT_TRUE(Exit().IsBoarded());
    // The kill follows boarding directly, so the payment and the progress must already be in the
    // save by then.
    KillAndRestart();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Progress(kKey), 1);
    EXPECT_FALSE(Plate().IsActive());
}

TEST_F(TrolleyTest, BoardingLetsALedCowGoBackToHerYard) {
    Start([] {
        OpenStation();
        AddQuietYard();
        AddAnimal<animals::LactationState>();
        SetProgress("Lactation House Upgrade", 1);
    });
    auto& cow = The<animals::BaseAnimal>();
    Rope(cow);
    WalkTo(Plate());
    SetMoney(Exit().GetCost());
    ASSERT_TRUE(RunUntil([] { return Exit().IsBoarded(); }, 2));
    EXPECT_FALSE(Player().Rope().GetAnimal());
    EXPECT_TRUE(RunUntil([&] { return DistanceXZ(cow.Position(), Cows().Position()) < 12; }, 60));
}

TEST_F(TrolleyTest, OpensItsGatesForGoodOnceItIsOnSale) {
    AddToTexas("things/zz.yaml", "- {prefab: Trolley, at: [5, 26], key: Upgrade Profit, gates: gates}");
    Start([] { AddQuietYard(kHorseYard); });
    The<animals::Gates>().Open(false);
    EXPECT_TRUE(The<animals::Gates>().IsOpen());
}

TEST_F(TrolleyTest, AKeyWithoutAPriceCostsNothing) {
    Start([] {
        // Takes the price out before the ranch runs. OpenStation is not called, so the plate stays
        // off even at a cost of 0.
        std::erase_if(Shared<Tuning>().Ranch("texas").Get<PriceListSO>().Items.Main,
                      [](const PriceItem& item) { return item.Progress == kKey; });
    });
    EXPECT_EQ(Exit().GetCost(), 0);
    EXPECT_FALSE(Plate().IsActive()) << "its condition does not hold yet";
}

TEST_F(TrolleyTest, AReceiptTakesOnlyItsGoodsKeepsThemAndLeavesWhenAllIsThere) {
    AddToTexas("tuning.yaml", "trolley: {goods: [{type: Milk, amount: 3}]}");
    Start(OpenStation);
    const auto stack = []() -> BackpackController& { return Player().Backpack(); };
    stack().AddItem(ResourceType::Milk, 2);
    stack().AddItem(ResourceType::Pumpkin, 1);
    StepOntoPlate();
    EXPECT_EQ(stack().GetAmount(ResourceType::Milk), 0);
    EXPECT_EQ(stack().GetAmount(ResourceType::Pumpkin), 1);

    Restart();
    // The 2 handed over before the restart still count towards the 3, so 1 of these is taken and 2
    // are left.
    stack().AddItem(ResourceType::Milk, 3);
    StepOntoPlate();
    EXPECT_EQ(stack().GetAmount(ResourceType::Milk), 2);
    EXPECT_FALSE(Exit().IsBoarded());

    SetMoney(Exit().GetCost());
    EXPECT_TRUE(RunUntil([] { return Exit().IsBoarded(); }, 1));
    RunFor(1);
    EXPECT_EQ(Money(), 0);
}

TEST_F(TrolleyTest, AReceiptLeavesAsItsLastGoodsLandWithoutThePlayerSteppingOffAndOnAgain) {
    AddToTexas("tuning.yaml", "trolley: {goods: [{type: Milk, amount: 2}]}");
    Start(OpenStation);
    SetMoney(Exit().GetCost());
    Player().Backpack().AddItem(ResourceType::Milk, 2);
    StepOntoPlate();
    EXPECT_TRUE(RunUntil([] { return Exit().IsBoarded(); }, 2)) << "with nothing left to hand over";
    EXPECT_EQ(Money(), 0);
}

TEST_F(TrolleyTest, OnlyTheIncomingTrolleyRidesInAndOnlyUntilThePlayerHasArrivedOnce) {
    AddToTexas("things/zz.yaml", "- {prefab: IncomingTrolley, id: arrival, at: [0, 26], passengers: [Lady]}");
    Start();
    // The flag has to be in the save while the ranch loads, hence the second start.
    SaveFile::Instance().isNewLevelLoadingFirstTime() = true;
    Restart();
    ASSERT_TRUE(Hero().IsUnder(Thing("arrival")));

    Restart();
    ASSERT_TRUE(Hero().IsUnder(Thing("arrival"))) << "an arrival that was cut short is repeated";
    bool questsStarted = false;
    Shared<QuestStartEventSO>().Subscribe(this, [&] { questsStarted = true; });
    ASSERT_TRUE(RunUntil([&] { return questsStarted; }, 6));
    WalkTo(Hero().Position() + kRight * 2.f);
    ASSERT_TRUE(RunUntil([] { return !Thing("arrival").FindInChildren<TrolleyCar>(); }, 10));
    // The station's own car has not moved: the ride in belonged to the other trolley.
    EXPECT_EQ(The<TrolleyCar>(Thing("trolley")).Position(), Thing("trolley").Position());

    Restart();
    EXPECT_FALSE(Thing("arrival").IsActive());
}

}  // namespace
}  // namespace level
