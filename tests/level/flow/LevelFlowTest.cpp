/*
 * Follows a save through start-up, play, restarts and level changes. A function passed to Start
 * edits the save before the level opens, so a test can begin in the middle of a game. The scene's
 * name, the money and the session counters then show what was loaded, seeded or carried over.
 * KillAndRestart, unlike Restart, loses what was not yet saved.
 */
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "level/flow/LevelLoader.h"
#include "level/flow/LevelManager.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "support/GameTest.h"

namespace level {
namespace {

using LevelFlowTest = support::GameTest;

SaveFile& Save() {
    return SaveFile::Instance();
}

TEST_F(LevelFlowTest, ANewGameOpensTexasWithItsMoneyAndOneCowAndSeedsItOnlyOnce) {
    Start();
    EXPECT_EQ(Shared<Scenes>().ActiveName(), "texas");
    EXPECT_EQ(Money(), 100);
    ASSERT_EQ(Count(Save().animals()), 1);
    EXPECT_EQ(Save().animals()[0]->State, "PregnantState");

    // A second seeding would bring back the 100 and add another cow, so 7 and a count of 1 rule it
    // out.
    SetMoney(7);
    Restart();
    EXPECT_EQ(Money(), 7);
    EXPECT_EQ(Count(Save().animals()), 1);
    EXPECT_EQ(Save().currentSessionIndex, 1);
}

TEST_F(LevelFlowTest, SavesByItselfAtEachFullMinuteOfPlay) {
    Start([] { Save().playTimer = 57; });
    SetMoney(11);
    // 57 + 3 reaches the full minute with 11 in hand, so the automatic save holds 11; the 22 set
    // afterwards is lost with the killed game.
    RunFor(3);
    SetMoney(22);
    KillAndRestart();
    EXPECT_EQ(Money(), 11);
    EXPECT_EQ(Save().playMinutes, 1);
}

TEST_F(LevelFlowTest, ALevelChangeRebuildsTheRanchButCountsNoNewSession) {
    Start();
    const Handle<GameObject> oldRanch = Shared<Scenes>().ActiveRoot();
    Shared<LevelLoaderRefSO>().Instance()->LoadNextScene();
    WaitForRanch();
    EXPECT_FALSE(oldRanch);
    EXPECT_EQ(Save().currentSessionIndex, 0);
    EXPECT_EQ(Save().startedLevels, std::vector{0});
}

TEST_F(LevelFlowTest, ALaterLevelGetsItsStartingMoneyUnlessTheTableIsTooShort) {
    Launch();
    // Level 1 reads the second entry: {100, 6000} gives 6000, while {100} has no such entry and
    // leaves the 42 alone.
    for (const auto& [table, expected] : {std::pair(std::vector{100, 6000}, 6000), {{100}, 42}}) {
        Save().level = 1;
        Save().CreateCachedLevelData();
        Save().money() = 42;
        const LevelSettingsSO settings{.LevelMoney = table};
        Instantiate([&](GameObject& object) { object.Add<LevelManager>({.settings = &settings}); });
        EXPECT_EQ(Save().money(), expected);
    }
}

TEST_F(LevelFlowTest, OnlyAVersionThatReadsAsAnOldNumberIsMigrated) {
    // 0.5.1 does not read as a number and 0.57 does not count as old. 0.56 does, and its migration
    // adds 1000 to the 5.
    for (const auto& [version, migrates] : {std::pair("0.57", false), {"0.5.1", false}, {"0.56", true}}) {
        Start([version = version] {
            Save().initialVersion = version;
            RecordAt(Save().levelData, 1)->Money = 5;
        });
        EXPECT_EQ(Save().levelData[1]->Money, migrates ? 1005 : 5) << version;
        EXPECT_EQ(Save().levelData[1]->Quest == "ForceStartQuestLine", migrates) << version;
        EXPECT_EQ(Time::Scale(), 1);

        // The report goes out once per start, whether or not the save was migrated.
        const auto reports = platform::Installed<platform::OfflineCustomAnalytics>().sent.Named("DifferentVersions");
        ASSERT_EQ(reports.size(), 1u) << version;
        const platform::EventParameters& sent = reports[0].parameters;
        EXPECT_EQ(sent.At("Initial"), version);
        EXPECT_TRUE(sent.Find("Level") && !sent.Find("Playtime")) << "the level, not the minutes played";
    }
}

TEST_F(LevelFlowTest, AnOldSaveWithoutLevelsIsMigratedToo) {
    // Written before Start, so start-up itself has to cope with a list that holds no record to
    // migrate.
    folder.Write("settings.json", R"({"initialVersion": "0.5", "levelData": []})");
    Start();
    EXPECT_NE(Save().initialVersion, "0.5");
    EXPECT_EQ(Shared<Scenes>().ActiveName(), "arizona");
}

TEST_F(LevelFlowTest, ASaveOnTheLastRanchOpensIt) {
    Start([] { Save().level = 4; });
    EXPECT_EQ(Shared<Scenes>().ActiveName(), "california");
}

TEST_F(LevelFlowTest, APublisherThatNeverGetsReadyCostsFiveSeconds) {
    Start([] { platform::Installed<platform::OfflinePublisher>().SetInitialized(false); });
    // Five seconds of waiting and about 0.4 for the rest of the start-up. A publisher that gets
    // ready later still sets the flag, with no frame run in between.
    EXPECT_NEAR(Time::UnscaledNow(), 5.4, 0.3);
    EXPECT_FALSE(Shared<StartUpFlags>().analyticsInitialized);
    platform::Installed<platform::OfflinePublisher>().SetInitialized(true);
    EXPECT_TRUE(Shared<StartUpFlags>().analyticsInitialized);
}

}  // namespace
}  // namespace level
