#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/OfflineIncomeProgressListSO.h"
#include "core/tuning/Tuning.h"
#include "engine/ui/Button.h"
#include "meta/map/GrindLevel.h"
#include "meta/map/MapController.h"
#include "meta/map/MapLevelBanner.h"
#include "meta/map/MapOpenButton.h"
#include "meta/map/MapPlayer.h"
#include "support/GameTest.h"

namespace meta {
namespace {

const LevelListSO& Levels() {
    return Shared<Tuning>().Global().Get<LevelListSO>();
}

/// Every ranch of the campaign has a record with all its income counts raised, but for `shortRanch`, which is held
/// just short of 95 %, and the last one has just been finished.
void FinishTheCampaign(int shortRanch = -1) {
    SaveFile& save = SaveFile::Instance();
    for (int index = 0; index <= Levels().GetLastIndex(); ++index) {
        LevelData& record = *RecordAt(save.levelData, index);
        const auto* counts = Shared<Tuning>().Ranch(Levels().Levels[index].name).Find<OfflineIncomeProgressListSO>();
        if (!counts) continue;
        for (const std::string& key : counts->List) {
            record.Progress[key] = 1;
            // The key that would bring it to 95 % stays unraised.
            if (index == shortRanch &&
                counts->GetCompletedPercent(record) >= GrindLevelStatusChecker::kMinPercentToReset)
                record.Progress[key] = 0;
        }
        save.startedLevels.push_back(index);
    }
    save.level = Levels().GetLastIndex();
    save.newOpenedLevel = Levels().GetLastIndex() + 1;
    save.areAllLevelsPassed = true;
    save.CreateCachedLevelData();
}

class GrindLevelTest : public support::GameTest {
protected:
    static GrindLevelEnterPlate& GrindPlate() { return The<GrindLevelEnterPlate>(); }
    static FakeLevelEnterPlate& ResetPlate() { return The<FakeLevelEnterPlate>(); }

    /// As a fresh Texas, with no map button yet, opens it at the end.
    void OpenTheMap(bool byButton = true) {
        if (byButton) {
            Tap(The<MapOpenButton>().Object().Get<Button>());
        } else {
            The<MapController>().Show();
        }
        ASSERT_TRUE(RunUntil(MapController::IsOnMap));
        RunFor(2);
    }
    /// Straight there; answers whether the rider arrived.
    bool RideTo(Vec3 goal) {
        const MapPlayer& rider = The<MapPlayer>();
        const auto hasArrived = [&] { return DistanceXZ(rider.Position(), goal) < 0.5f; };
        for (int frame = 0; frame < 2000 && !hasArrived(); ++frame)
            hands.Push(Normalized(Flat(goal - rider.Position())));
        hands.Lift();
        return hasArrived();
    }
    void GoBy(LevelEnterPlate& plate) {
        plate.GoToLevel();
        RunFor(1);
        WaitForRanch();
    }
};

TEST_F(GrindLevelTest, ReadinessNeedsEveryRecordAt95PercentOfItsOwnRanch) {
    Start([] { FinishTheCampaign(); });
    EXPECT_TRUE(GrindLevelStatusChecker::CanEnterGrindLevel());
    for (int index = 0; index <= Levels().GetLastIndex(); ++index) {
        SCOPED_TRACE(index);
        Start([index] { FinishTheCampaign(index); });
        EXPECT_FALSE(GrindLevelStatusChecker::CanEnterGrindLevel());
    }
}

TEST_F(GrindLevelTest, TheFrontierIsEnteredWithItsStartingMoneyWhichItKeepsWhenThePlayerComesBack) {
    Start([] { FinishTheCampaign(); });
    OpenTheMap();
    ASSERT_TRUE(GrindPlate().Object().IsActive());
    ASSERT_TRUE(RideTo(GrindPlate().Object().Position()));
    ASSERT_TRUE(RunUntil([] { return The<MapLevelBanner>().GoButton().IsReachable(); }));
    Tap(The<MapLevelBanner>().GoButton());
    RunFor(1);
    WaitForRanch();
    EXPECT_EQ(Shared<Scenes>().ActiveName(), Levels().GrindLevel.name);
    EXPECT_EQ(Money(), Shared<Tuning>().Global().Get<LevelSettingsSO>().GrindLevelMoney);
    EXPECT_FALSE(SaveFile::Instance().loadingFromMap) << "the first visit is not a return";
    SetMoney(12345);

    OpenTheMap();
    EXPECT_FALSE(GrindPlate().Object().IsActive()) << "the rider is on it already";
    GoBy(The<LevelEnterPlate>(The<MapController>().Object().Child("Texas")));
    EXPECT_EQ(Shared<Scenes>().ActiveName(), "texas");
    OpenTheMap();
    ASSERT_TRUE(GrindPlate().Object().IsActive());
    GrindPlate().GoToLevel();
    EXPECT_TRUE(SaveFile::Instance().loadingFromMap) << "the grind level has been loaded before";
    RunFor(1);
    WaitForRanch();
    EXPECT_EQ(Shared<Scenes>().ActiveName(), Levels().GrindLevel.name);
    EXPECT_EQ(Money(), 12345);
}

TEST_F(GrindLevelTest, TheResetPlateOffersNoGoWhileARanchIsShortOf95Percent) {
    for (const bool isShort : {false, true}) {
        SCOPED_TRACE(isShort);
        Start([isShort] { FinishTheCampaign(isShort ? 0 : -1); });
        OpenTheMap();
        ASSERT_TRUE(ResetPlate().Object().IsActive());
        ASSERT_TRUE(RideTo(ResetPlate().Object().Position()));
        RunFor(2);
        EXPECT_EQ(The<MapLevelBanner>().GoButton().Object().IsActive(), !isShort);
    }
}

/// A reset made from a campaign ranch and one made from the grind level.
TEST_F(GrindLevelTest, AResetStartsTexasAfreshKeepingWhatThePlayerOwnsAndTheGrindLevel) {
    for (const bool fromGrind : {false, true}) {
        SCOPED_TRACE(fromGrind);
        Start([fromGrind] {
            FinishTheCampaign();
            SaveFile& save = SaveFile::Instance();
            save.level = 1;
            save.isGrindLevel = fromGrind;
            save.grindLevel.IsLoadingFirstTime = false;
            save.grindLevel.Money = 777;
            save.goldNuggets = 40;
            save.rvTickets = 3;
            save.sheriffBadges = 5;
            save.boughtSkins = {"SkinCowboy"};
            save.xpData.Level = 6;
            save.CreateCachedLevelData();
        });
        OpenTheMap();
        GoBy(ResetPlate());
        const SaveFile& save = SaveFile::Instance();
        EXPECT_EQ(Shared<Scenes>().ActiveName(), "texas");
        EXPECT_FALSE(save.isGrindLevel);
        EXPECT_EQ(save.level, 0);
        EXPECT_EQ(Count(save.levelData), 1) << "only Texas's new record";
        EXPECT_EQ(save.goldNuggets, 0);
        EXPECT_EQ(save.xpData.Level, 0);
        EXPECT_EQ(save.rvTickets, 3);
        EXPECT_EQ(save.sheriffBadges, 5);
        EXPECT_THAT(save.boughtSkins, testing::Contains("SkinCowboy"));
        EXPECT_TRUE(save.areAllLevelsPassed);
        EXPECT_EQ(save.grindLevel.Money, 777);

        OpenTheMap(false);
        EXPECT_TRUE(GrindPlate().Object().IsActive()) << "the grind level stays open";
    }
}

}  // namespace
}  // namespace meta
