#include <fmt/format.h>
#include "ads/offers/RewardedPanel.h"
#include "animals/feeders/Feeder.h"
#include "animals/yards/AnimalsManager.h"

#include <fstream>

#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/piles/Warehouse.h"
#include "level/progress/SimpleProgressCaller.h"
#include "platform/desktop/DesktopAdverts.h"
#include "progression/quests/Quest.h"
#include "progression/tutorial/TutorialListSO.h"
#include "rewarded/HandTest.h"
#include "rewarded/feeders/FeederWorkers.h"

namespace rewarded {
namespace {

class FishFeederTest : public HandTest {
protected:
    /// California at `quest`, with its bear yard built.
    void StartWithBears(std::string quest = std::string(progression::QuestListSO::kCompleted)) {
        Start([quest] {
            SaveFile& save = SaveFile::Instance();
            save.level = 4;
            save.CreateCachedLevelData();
            save.isNewLevelLoadingFirstTime() = false;
            save.quest() = quest;
            save.tutorialStepName() = progression::TutorialListSO::kCompletedStep;
            SetProgress("YardBear", 1);
        });
        The<animals::AnimalsManager>(Thing("bearYard")).Upgrade();
        RunFor(5);
        ASSERT_TRUE(Bears().FeederObject().IsActive());
    }
    void UseRemoteValues(const std::string& members) {
        options.desktop.remoteConfig = folder.Path() / "remote.json";
        std::ofstream(options.desktop.remoteConfig) << "{" << members << "}";
    }
    void StartAndHire() {
        ASSERT_NO_FATAL_FAILURE(StartWithBears());
        ASSERT_NO_FATAL_FAILURE(Hire("fishHand", Saved()));
    }
    static core::DefaultRvSaveData& Saved() { return SaveFile::Instance().feederWorkerSaveData(); }
    static FeederSpot& Spot() { return The<FeederSpot>(); }
    static FishFeeder& Hand() { return The<FishFeeder>(); }
    level::Warehouse& Tank() { return The<level::Warehouse>(Thing("fishing")); }
    animals::Feeder& Bears() { return The<animals::Feeder>(Thing("bearTrough")); }
    /// Until she sets off with a full stack.
    static bool Loaded() { return Hand().CurrentState() == StackFeeder::State::MovingToFeeder; }
};

TEST_F(FishFeederTest, SheTakesTheTanksFishBeforeSheIsGivenAnyAndFeedsTheBearsBeforeSheGoes) {
    ASSERT_NO_FATAL_FAILURE(StartAndHire());
    const int load = Spot().FeederSettingsOf().Capacity;
    const float before = Bears().NormalizedFill();
    // The tank holds fewer than her stack: she takes them all, and is given the rest only once it is empty.
    Tank().Fill(2, Thing("fishing"));
    ASSERT_TRUE(RunUntil(Loaded, 60)) << "She loads up at the tank";
    EXPECT_EQ(Tank().ItemAmount(), 0);
    EXPECT_EQ(Hand().Backpack().GetAmount(ResourceType::Fish), load);

    // On her next trip the tank holds more than she carries, and gives her all of her load.
    ASSERT_TRUE(RunUntil([] { return !Loaded(); }, 60));
    Tank().Fill(load + 4, Thing("fishing"));
    ASSERT_TRUE(RunUntil(Loaded, 60));
    EXPECT_EQ(Tank().ItemAmount(), 4);

    // Her time is up with fish on her back: she stays until they are unloaded, or let go of.
    Clock() = Saved().ChangeStateTime + 1;
    ASSERT_TRUE(RunUntil(
        [] {
            if (Hand().CanTake()) {
                EXPECT_TRUE(Spot().IsActive());
            }
            return !Spot().IsActive();
        },
        StackFeeder::kHoldLimit + 30));
    EXPECT_FALSE(Hand().CanTake());
    EXPECT_GT(Bears().NormalizedFill(), before);
}

/// With the remote values asking for the offer on the quest's step, or not.
class FishOfferOnTheCubTest : public FishFeederTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FishOfferOnTheCubTest, WhereAskedTheFirstCubBroughtInBringsHerOfferAndHiringHerFinishesTheCubsQuest) {
    const bool asked = GetParam();
    UseRemoteValues(fmt::format(R"("B_HAY_FEEDER_POPUP_FEED_FOALS": {})", asked));
    ASSERT_NO_FATAL_FAILURE(StartWithBears("QuestBearCub"));
    ASSERT_FALSE(Spot().IsVisible()) << "Not yet due by the clock";
    ads::RewardedOfferView& offer = The<ads::RewardedPanel>().RewardedOfferView();
    level::ReportProgress("QuestBringBearCub");
    RunFor(1);
    EXPECT_FALSE(offer.IsOpened()) << "It waits a moment";
    RunFor(1);
    ASSERT_EQ(offer.IsOpened(), asked);
    if (!asked) return;
    Tap(offer.Window().AcceptButton());
    RunFor(kWholeAdvert + 0.5f);
    EXPECT_TRUE(Spot().IsActive());
    EXPECT_NE(SaveFile::Instance().quest(), "QuestBearCub");
}

INSTANTIATE_TEST_SUITE_P(Remote, FishOfferOnTheCubTest, ::testing::Bool());

// The cub may come in during a camera show, or with another offer's popup open: her offer waits its turn.
TEST_F(FishFeederTest, HerOfferOnTheCubWaitsForACameraShowOrAnotherOfferToEnd) {
    for (const bool camera : {true, false}) {
        SCOPED_TRACE(camera ? "a camera show" : "another offer");
        UseRemoteValues(R"("B_HAY_FEEDER_POPUP_FEED_FOALS": true)");
        ASSERT_NO_FATAL_FAILURE(StartWithBears("QuestBearCub"));
        ads::RewardedPanel& panel = The<ads::RewardedPanel>();
        ads::RewardedOfferView& offer = panel.RewardedOfferView();
        ads::HvaRewardedOfferView& other = panel.HvaRewardedOfferView();
        Hold show;
        if (camera) {
            show = UpgradeWatcher::HoldForMoment();
        } else {
            other.Show(&panel, {}, {.type = RewardedType::MoneySafe}, true);
        }
        level::ReportProgress("QuestBringBearCub");
        RunFor(4);
        EXPECT_FALSE(offer.IsOpened()) << "it opened over it";
        if (camera) {
            show.Release();
        } else {
            hands.Tap(Vec2(24, Input::ScreenSize().y / 2));  // Turned down, with a tap beside its window.
        }
        EXPECT_TRUE(RunUntil([&] { return offer.IsOpened(); }, 1)) << "it did not come after it";
    }
}

}  // namespace
}  // namespace rewarded
