/*
 * Plays the daily missions and the daily reward calendar through a running game: unlocking,
 * drawing, counting, claiming, changing, the midnight redraw, notices and the calendar's button.
 * The fixture writes a small ranch and its daily.yaml, and each test then starts the game with a
 * prepared save. Tests raise shared events, tap buttons or move the simulated clock, let frames
 * run, and compare the save with what the page shows. A restart or a new start replaces the
 * running game, so objects are looked up again afterwards.
 */
#include <fstream>

#include "ads/shop/Shop.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/progress/SimpleProgressCaller.h"
#include "meta/dioramas/DioramasRoot.h"
#include "meta/skins/SkinData.h"
#include "platform/WallClock.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopDevices.h"
#include "progression/daily/DailyMissionsManager.h"
#include "progression/daily/DailyMissionsView.h"
#include "progression/daily/DailyReward.h"
#include "progression/quests/QuestTargets.h"
#include "scenes/skins/Skins.h"
#include "support/GameTest.h"

namespace progression {
namespace {

namespace fs = std::filesystem;
using core::SaveFile;
using platform::DateTime;

// Has to match unlockKey in the yaml below, which is also the name of the tutorial's quest.
const std::string kKey = "QuestDaily";

/// Texas with the player by the missions' house. A day has one mission of each difficulty out of a pool of four;
/// the calendar has three days, the last of them a skin.
class DailyMissionsTest : public support::GameTest {
protected:
    void SetUp() override {
        // Gives back the content folder, so that daily.yaml can be put beside the ranch. SetUp
        // only writes files; the game reads them when a test calls one of the start methods.
        const fs::path content = OnlyTheseThingsInTexas(
            "- {prefab: Player, id: player, at: [-7, -1]}\n"
            "- {prefab: DailyMissionsHouse, id: house, at: [-7, 9]}\n");
        // All three ranches get the same four missions. With three drawn a day, exactly one is
        // left over, which makes the result of a change predictable.
        const std::string pool = "[Money, Milk, Pies, Feed]";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before any test starts the game.
        std::ofstream(content / "daily.yaml")
            << "missions:\n"
               "  settings: {unlockLevel: 2, unlockKey: QuestDaily, amounts: {Easy: 1, Medium: 1, Hard: 1}}\n"
               "  firstInclude: [Feed]\n"
               "  firstExclude: [Money]\n"
               "  notifications: {reminder: [19, 0], interval: [6, 0]}\n"
               "  tutorial: {quest: QuestDaily, opened: Daily Opened, claimed: Daily Claimed}\n"
               "  definitions:\n"
               "    - {id: Money, kind: simple, counts: MoneyEarned, difficulty: Easy, target: 100, reward: 3,\n"
               "       icon: Money, text: \"Earn {x} money\"}\n"
               "    - {id: Milk, kind: animal, counts: LactationHouseEntered, values: [Cow], difficulty: Medium,\n"
               "       target: 5, reward: 2, icon: Milk, text: \"Milk {x} cows\"}\n"
               "    - {id: Pies, kind: resource, counts: GoodsProduced, values: [PumpkinPie], difficulty: Hard,\n"
               "       target: 10, reward: 5, icon: PumpkinPie, text: \"Bake {x} pumpkin pies\"}\n"
               "    - {id: Feed, kind: simple, counts: AnimalsFed, difficulty: Easy, target: 4, reward: 1,\n"
               "       icon: Hay, text: \"Feed the animals {x} times\"}\n"
               "  pools: {texas: "
            << pool << ", arizona: " << pool << ", frontier: " << pool
            << "}\n"
               "button: {firstRanchShowsAfter: QuestCalendar, progressOnClick: Calendar Opened}\n"
               "calendar:\n"
               "  - {name: Day 1, rewards: [{nuggets: 10}]}\n"
               "  - {name: Day 2, rewards: [{money: 500}, {tickets: 1}]}\n"
               "  - {name: Day 3, rewards: [{skins: [Cowboy]}, {nuggets: 5}]}\n";
    }

    /// Missions unlocked, with these records on Texas and none elsewhere.
    void StartUnlocked(std::vector<DailyMissionSaveData> records = {}, int tickets = 0) {
        // Records and tickets are captured by value, so the preparation does not depend on the
        // parameters of this method.
        Start([records, tickets] {
            SaveFile& save = SaveFile::Instance();
            save.startedLevels = {0, 1};
            save.generalDailyMissionsData.Unlocked = true;
            // The date is that of the next draw, not of the last: the game starts on 2025-03-01,
            // and these records hold until the 2nd begins. With no records it stays unset.
            if (!records.empty()) save.generalDailyMissionsData.UpdateMissionsDateTime = "2025-03-02";
            save.rvTickets = tickets;
            save.rvTicketsActivated = true;
            // Entry 0 is Texas, the ranch being played, and takes the records; entry 1 is another
            // ranch and starts without missions.
            for (int i = 0; i < 2; ++i) save.levelData.push_back(std::make_shared<LevelData>());
            for (const DailyMissionSaveData& record : records) {
                save.levelData[0]->DailyMissionsData.push_back(std::make_shared<DailyMissionSaveData>(record));
            }
        });
    }

    static DailyMissionsManager& Manager() { return The<DailyMissionsManager>(); }
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& record : SaveFile::Instance().dailyMissionsData()) ids.push_back(record->Id);
        return ids;
    }
    // Throws instead of returning null, so a mission that was not drawn fails the test with its id
    // in the message.
    static const IDailyMission& Mission(const std::string& id) {
        for (const auto& mission : Manager().Missions()) {
            if (mission->Settings().Id() == id) return *mission;
        }
        throw std::out_of_range(id + " is not among the day's missions");
    }
    static DailyMissionView& Row(const std::string& id) {
        for (const Handle<DailyMissionView>& row : The<DailyMissionsView>().Slots()) {
            // A slot without a mission has no settings, which must be checked before its id is
            // read.
            if (row->Settings() && row->Settings()->Id() == id) return *row;
        }
        throw std::out_of_range(id + " has no row");
    }
    static int Badges() { return Shared<SheriffBadgesSO>().Value(); }
    static DateTime Now() { return Shared<platform::WallClock>().LocalNow(); }
    // The clock skips by a length of time, so the local moment is turned into its distance from
    // now. The game reacts in the frames that follow, which is why a RunFor often comes next.
    static void SkipTo(DateTime moment) { platform::Installed<platform::SimulatedClock>().Skip(moment - Now()); }

    // Opens the page as a player would, by stepping on the plate of the house. It returns nothing
    // because ASSERT_TRUE can only be used in a void function. The last half second lets the
    // opened page settle.
    void OpenMissions() {
        WalkTo(Thing("house").Child("House").Child("Activation plate"));
        ASSERT_TRUE(RunUntil([] { return The<ads::ShopPanel>().IsOpen(); }, 6));
        RunFor(0.5f);
    }
};

TEST_F(DailyMissionsTest, MissionsUnlockWithTheKeyOnceEnoughRanchesWereStartedAndTheFirstDrawTakesTheFirstLists) {
    Start([] { SaveFile::Instance().startedLevels = {0}; });
    EXPECT_FALSE(Thing("house").Child("House").IsActiveSelf());
    // The right key arrives, but one started ranch is below the unlockLevel of 2. The next steps
    // try enough ranches with a wrong key, then both conditions together.
    Shared<ProgressEvent>().Invoke(kKey);
    RunFor(0.2f);
    EXPECT_FALSE(Manager().IsUnlocked()) << "one started ranch is not enough";

    SaveFile::Instance().startedLevels = {0, 1};
    Shared<ProgressEvent>().Invoke("Another key");
    RunFor(0.1f);
    EXPECT_FALSE(Manager().IsUnlocked());
    Shared<ProgressEvent>().Invoke(kKey);
    RunFor(0.5f);
    ASSERT_TRUE(Manager().IsUnlocked());
    EXPECT_TRUE(Thing("house").Child("House").IsActiveSelf());
    const std::vector<std::string> drawn = Ids();
    ASSERT_EQ(drawn.size(), 3u);
    // Feed is in firstInclude and Money in firstExclude. That leaves Milk and Pies for the other
    // two places, so the first draw holds the same three missions each time.
    EXPECT_EQ(drawn[0], "Feed") << "the first list comes first";
    EXPECT_EQ(std::ranges::count(drawn, "Money"), 0) << "and what it keeps out stays out";
    EXPECT_EQ(SaveFile::Instance().generalDailyMissionsData.UpdateMissionsDateTime, "2025-03-02");

    Restart();
    EXPECT_EQ(Ids(), drawn) << "the day's missions come back as they were";
    EXPECT_TRUE(Thing("house").Child("House").IsActiveSelf());
}

TEST_F(DailyMissionsTest, ACountPastTheTargetShowsAsSuchAndItsBadgesArriveAboutASecondAfterTheClaim) {
    // Milk stands at 4 of 5 and Money at 95 of 100, so that a single report is enough to finish
    // either.
    StartUnlocked({{.Id = "Money", .Counter = 95}, {.Id = "Milk", .Counter = 4}, {.Id = "Pies", .Counter = 0}});
    Shared<GoodsProducedEvent>().Invoke(ResourceType::Pumpkin, 3);
    Shared<LactationHouseEnteredEvent>().Invoke(AnimalType::Sheep, 1);
    // The pies mission counts PumpkinPie, not Pumpkin, and the milk mission counts cows, not
    // sheep, so neither report may move a counter.
    EXPECT_EQ(SaveFile::Instance().dailyMissionsData()[2]->Counter, 0) << "what the mission does not count";
    EXPECT_EQ(SaveFile::Instance().dailyMissionsData()[1]->Counter, 4);

    Shared<MoneyEarnedEvent>().Invoke(7);
    Shared<MoneyEarnedEvent>().Invoke(7);
    // The first report takes 95 to 102, past the target of 100. The second finds the mission
    // complete and adds nothing; otherwise this would be 109.
    EXPECT_EQ(SaveFile::Instance().dailyMissionsData()[0]->Counter, 102) << "the whole report counts, and no more";
    EXPECT_TRUE(Manager().CanClaimAnyMissions());

    OpenMissions();
    DailyMissionView& row = Row("Money");
    EXPECT_EQ(row.ProgressText().String(), "102/100");
    ASSERT_TRUE(row.ClaimButton().Object().IsActive());
    EXPECT_FALSE(row.ChangeMissionButton().Object().IsActive());
    const int before = Badges();
    Tap(row.ClaimButton().GetButton());
    // The tap only sets the badges flying. The balance and the claimed mark are both still
    // unchanged after 0.8 seconds, and both have changed by 1.2.
    RunFor(0.8f);
    EXPECT_EQ(Badges(), before) << "the badges are still on their way";
    EXPECT_FALSE(Mission("Money").Claimed());
    EXPECT_GT(The<DailyMissionsView>().Effect().InFlight(), 0);
    RunFor(0.4f);
    EXPECT_EQ(Badges(), before + 3);
    EXPECT_TRUE(Mission("Money").Claimed());
    EXPECT_FALSE(Manager().CanClaimAnyMissions());

    // The claim was saved together with its badges: after the restart the mission is still claimed
    // and the reward is not paid again.
    Restart();
    EXPECT_TRUE(Mission("Money").Claimed());
    EXPECT_EQ(Badges(), before + 3);
}

TEST_F(DailyMissionsTest, AChangePaysWithATicketOrElseAVideoAndNeverTakesTicketsBelowNone) {
    StartUnlocked({{.Id = "Money"}, {.Id = "Milk"}, {.Id = "Pies"}}, 1);
    OpenMissions();
    DailyMissionView& pies = Row("Pies");
    // With a ticket in hand the row offers the ticket button in place of the video one.
    ASSERT_TRUE(pies.ChangeMissionButtonByRvTickets().Object().IsActive());
    EXPECT_FALSE(pies.ChangeMissionButton().Object().IsActive());
    Shared<RvTicketsSO>().Take(1);  // Spent elsewhere while the page is open.
    // The button was shown while there was a ticket, but the balance is 0 at the tap. The change
    // then has to go by way of a video and must not take the balance to -1.
    Tap(pies.ChangeMissionButtonByRvTickets().GetButton());
    EXPECT_EQ(Shared<RvTicketsSO>().Value(), 0);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Money", "Milk", "Pies"})) << "not before the video is watched";
    // Long enough for the video to end; the mission changes only after that.
    RunFor(4);
    EXPECT_EQ(Shared<RvTicketsSO>().Value(), 0);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Money", "Milk", "Feed"}))
        << "a hard mission gives way to the one easy or medium mission left, at the end of the list";

    // The balance is set directly, so the page is refreshed before the tap to have the row offer
    // its ticket button.
    Shared<RvTicketsSO>().SetValue(2);
    The<DailyMissionsView>().UpdateMissionsState();
    Tap(Row("Milk").ChangeMissionButtonByRvTickets().GetButton());
    EXPECT_EQ(Shared<RvTicketsSO>().Value(), 1);
    // Money, Milk and Feed were on the list, so Pies is the only one free. Milk leaves the middle,
    // Feed moves up and Pies joins at the end. One of the two tickets pays, with no video.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Money", "Feed", "Pies"}))
        << "only the mission just given up may come back, here as the only one left";
}

TEST_F(DailyMissionsTest, AnUnknownSavedMissionIsDroppedAndAPoolShortOfADifficultyDrawsFromWhatItHas) {
    StartUnlocked({{.Id = "Gone"}, {.Id = "Milk", .Counter = 2}});
    // The unknown record leaves a gap that is not filled the same day: Milk stays alone and keeps
    // its count of 2.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Milk"}));
    EXPECT_EQ(Row("Milk").ShownCounter(), 2);

    // The next day brings one mission of each difficulty again, though only two of the four are not easy.
    SkipTo(DateTime(2025, 3, 2, 0, 0, 1));
    RunFor(0.2f);
    EXPECT_EQ(Ids().size(), 3u);
    // The draw moves the date on by one day, to the next midnight.
    EXPECT_EQ(SaveFile::Instance().generalDailyMissionsData.UpdateMissionsDateTime, "2025-03-03");
}

TEST_F(DailyMissionsTest, AtMidnightTheRanchBeingPlayedRedrawsAndTheOthersDrawWhenNextEntered) {
    StartUnlocked({{.Id = "Money", .Counter = 100, .Claimed = true}, {.Id = "Milk"}, {.Id = "Pies"}});
    SaveFile& save = SaveFile::Instance();
    // The ranches not being played get leftovers from the old day, to show that midnight clears
    // them too.
    save.levelData[1]->DailyMissionsData.push_back(
        std::make_shared<DailyMissionSaveData>(DailyMissionSaveData{"Milk"}));
    save.grindLevel.DailyMissionsData.push_back(std::make_shared<DailyMissionSaveData>(DailyMissionSaveData{"Pies"}));
    // The clock stops two seconds short of midnight. After half a second it is still the old day;
    // the two seconds run below end at 00:00:00.5, so the day turns while the game runs, not
    // during a skip.
    SkipTo(DateTime(2025, 3, 1, 23, 59, 58));
    RunFor(0.5f);
    EXPECT_EQ(Count(Manager().Missions()), 3);
    EXPECT_TRUE(Mission("Money").Claimed()) << "not yet";
    RunFor(2);
    EXPECT_EQ(save.generalDailyMissionsData.UpdateMissionsDateTime, "2025-03-03");
    EXPECT_EQ(Count(save.dailyMissionsData()), 3);
    // Money may be drawn again, but a drawn mission begins with a fresh record: the old count of
    // 100 and the claim must not come back.
    for (const auto& record : save.dailyMissionsData()) {
        EXPECT_FALSE(record->Claimed) << record->Id;
        EXPECT_EQ(record->Counter, 0) << record->Id;
    }
    EXPECT_TRUE(save.levelData[1]->DailyMissionsData.empty()) << "the other ranch draws when next entered";
    EXPECT_TRUE(save.grindLevel.DailyMissionsData.empty()) << "and so does the grind ranch";
    // The page has to follow the redraw as well, so that no row still shows yesterday's claim.
    // Slots without a mission are passed over.
    for (const Handle<DailyMissionView>& row : The<DailyMissionsView>().Slots()) {
        if (row->Settings()) {
            EXPECT_FALSE(row->IsClaimed()) << row->Settings()->Id();
        }
    }
}

TEST_F(DailyMissionsTest, DuringItsQuestAFingerPointsAtAMissionToClaimAndTheQuestLeadsToTheBoard) {
    // Only Feed, at 4 of 4, can be claimed. It stands last, so a finger that simply took the first
    // row would point at the wrong one.
    StartUnlocked({{.Id = "Money", .Counter = 10}, {.Id = "Milk"}, {.Id = "Feed", .Counter = 4}});
    GameObject& plate = Thing("house").Child("House").Child("Activation plate");
    // These are the two progress keys from the tutorial part of the yaml; both lead the player to
    // the same plate.
    for (const char* key : {"Daily Opened", "Daily Claimed"}) {
        EXPECT_EQ(Shared<QuestTargets>().TargetOf(key, 1), &plate) << key;
    }
    DailyMissionsView& page = The<DailyMissionsView>();
    OpenMissions();
    // Opening the page counts towards the tutorial even while its quest is not running; the finger
    // alone depends on the quest.
    EXPECT_EQ(Progress("Daily Opened"), 1);
    EXPECT_FALSE(page.IsTutorialFingerShown()) << "not outside its quest";

    The<ads::ShopPanel>().CloseShopWindow();
    RunFor(0.5f);
    // The quest is set while the page is closed, and the page is then opened anew for the finger
    // to appear.
    SaveFile::Instance().quest() = "QuestDaily";
    OpenDailyMissionsPage();
    RunFor(0.5f);
    ASSERT_TRUE(page.IsTutorialFingerShown());
    DailyMissionView& feed = Row("Feed");
    EXPECT_EQ(page.TutorialFingerTarget(), &feed.ClaimButton().Object()) << "on the first that can be claimed";
    Tap(feed.ClaimButton().GetButton());
    RunFor(0.2f);
    EXPECT_FALSE(page.IsTutorialFingerShown()) << "a claim puts it away";
    EXPECT_EQ(Progress("Daily Claimed"), 1);
}

TEST_F(DailyMissionsTest, GetBadgesInTheDioramaHouseOpensTheMissionsPage) {
    StartUnlocked();
    Shared<SheriffBadgesSO>().SetValue(-1);
    // Opens the page directly, with no walk to the plate; both the shop panel and the missions
    // page must come up.
    OpenDailyMissionsPage();
    EXPECT_TRUE(The<ads::ShopPanel>().IsOpen());
    EXPECT_TRUE(The<DailyMissionsView>().Object().IsActive());
}

TEST_F(DailyMissionsTest, TheTwoNoticesAreHeldOnTheirChannelFromTheStartAfterTheUnlockAndTheReminderStaysPut) {
    // Enough ranches are started but the key has not arrived, so the channel is there while
    // nothing is scheduled on it.
    Start([] { SaveFile::Instance().startedLevels = {0, 1}; });
    const auto& notifications = platform::Installed<platform::DesktopNotifications>();
    ASSERT_TRUE(notifications.Channels().Contains("DailyMissions"));
    EXPECT_TRUE(notifications.Scheduled().empty());
    Shared<ProgressEvent>().Invoke(kKey);
    // Id 2 is the notice of the daily update and id 1 the reminder. The unlock schedules only the
    // first of them.
    ASSERT_TRUE(RunUntil([&] { return notifications.Knows(2); }, 1)) << "asked for leave, it schedules the update";
    EXPECT_FALSE(notifications.Knows(1)) << "the reminder waits for the next start";

    Restart();
    const auto& again = platform::Installed<platform::DesktopNotifications>();
    ASSERT_TRUE(again.Knows(1));
    ASSERT_TRUE(again.Knows(2));
    // Copied, together with the update's time below, because both are compared with what is
    // scheduled after the next restart.
    const platform::Notification reminder = *again.Scheduled().Find(1);
    EXPECT_EQ(reminder.channel, "DailyMissions");
    // The reminder falls at 19:00 of the current local day, as set by the yaml's [19, 0].
    EXPECT_EQ(reminder.fireTime, Now().Date() + std::chrono::hours(19));
    const DateTime update = again.Scheduled().Find(2)->fireTime;

    // The next start happens an hour later on the simulated clock, so a notice scheduled anew gets
    // a different time and one left alone does not.
    options.desktop.simulatedStart = Now() + std::chrono::hours(1);
    Restart();
    const auto& later = platform::Installed<platform::DesktopNotifications>();
    EXPECT_EQ(later.Scheduled().Find(1)->fireTime, reminder.fireTime) << "the reminder is left as it was";
    EXPECT_GT(later.Scheduled().Find(2)->fireTime, update) << "the update moves on with every start";
}

TEST_F(DailyMissionsTest, TheCalendarGivesOneRewardEachLocalDayAndAClaimAYearLaterToo) {
    StartUnlocked();
    DailyRewardUI& calendar = The<DailyRewardUI>();
    SaveFile& save = SaveFile::Instance();
    // Tells from the save whether a claim gave anything. Both signs are checked: Day 2 gives no
    // nuggets and shows only as a new entry in dailyRewards.
    const auto claim = [&] {
        const int nuggets = Shared<GoldNuggetsSO>().Value();
        const int days = Count(save.dailyRewards);
        calendar.OnClickClaimCurrent();
        return Count(save.dailyRewards) > days || Shared<GoldNuggetsSO>().Value() > nuggets;
    };
    const int nuggets = Shared<GoldNuggetsSO>().Value();
    SkipTo(DateTime(2025, 3, 1, 23, 59));
    ASSERT_TRUE(calendar.IsRewardAvailable());
    EXPECT_TRUE(claim()) << "at 23:59";
    EXPECT_EQ(Shared<GoldNuggetsSO>().Value(), nuggets + 10);
    EXPECT_FALSE(calendar.IsRewardAvailable());
    EXPECT_FALSE(claim()) << "a second time the same day";
    EXPECT_TRUE(calendar.Items()[0]->IsClaimed());

    // Two minutes after the last claim, yet a new local date: the calendar goes by dates, not by
    // 24 hours passed.
    SkipTo(DateTime(2025, 3, 2, 0, 1));
    EXPECT_TRUE(claim()) << "at 00:01 the next day";
    EXPECT_EQ(save.dailyRewards, (std::vector<std::string>{"Day 1", "Day 2"}));

    // Exactly a year later the month and day are those of the last claim; the year tells them apart.
    SkipTo(DateTime(2026, 3, 2, 9, 0));
    EXPECT_TRUE(claim());
    EXPECT_EQ(save.dailyRewards.back(), "Cowboy") << "the day of skins records the skin it gave";
    EXPECT_TRUE(meta::IsSkinOwned("Cowboy"));
    EXPECT_EQ(save.playerSkin, "Cowboy") << "and puts it on";
    EXPECT_FALSE(calendar.HasItems());
    EXPECT_FALSE(claim()) << "nothing is left to give";

    // Its tile shows the skin as the skins shop draws it, also when the calendar is set up again.
    const Sprite cowboy = scenes::SkinPicture("Cowboy");
    ASSERT_TRUE(cowboy);
    // The first pass looks at the running calendar, then restarts; the second looks at the one
    // built from the save. The calendar is looked up in each pass because the restart replaces it.
    for (int start = 0; start < 2; ++start) {
        const DailyItemUI& tile = *The<DailyRewardUI>().Items()[2];
        ASSERT_TRUE(tile.Preview()) << "after " << start << " restarts";
        EXPECT_EQ(tile.Preview()->Sprite(), cowboy);
        EXPECT_FALSE(The<DailyRewardUI>().Items()[0]->Preview()) << "a day of nuggets has none";
        if (start == 0) Restart();
    }
}

TEST_F(DailyMissionsTest, TheCalendarsButtonWaitsForItsKeyOnlyAtTheFirstStartAndIsMarkedWhileARewardWaits) {
    // An untouched save has no play time, which makes this a new player whose button waits for
    // firstRanchShowsAfter.
    Start();
    DailyRewardButton& button = The<DailyRewardButton>();
    EXPECT_FALSE(button.IsShown()) << "a new player finds it at its key";
    level::ReportProgress("QuestCalendar");
    ASSERT_TRUE(button.IsShown());
    // The mark may take a moment to follow the calendar, so it gets 1.1 seconds here and again
    // after the claim below.
    RunFor(1.1f);
    EXPECT_TRUE(button.IsMarked()) << "the first day waits";

    // Painting and the skins house each hide the button. They are raised one after the other, and
    // the button has to return once both are over.
    Shared<OnPaintingChangedEvent>().Invoke(true);
    EXPECT_FALSE(button.IsShown()) << "while painting";
    Shared<OnPaintingChangedEvent>().Invoke(false);
    Shared<OnSkinsHouseChangingEvent>().Invoke(true);
    EXPECT_FALSE(button.IsShown()) << "in the skins house";
    Shared<OnSkinsHouseChangingEvent>().Invoke(false);
    ASSERT_TRUE(button.IsShown());

    Tap(button.GetButton());
    ASSERT_TRUE(RunUntil([] { return The<DailyRewardUI>().IsShown(); }, 3)) << "a press opens the calendar";
    EXPECT_EQ(Progress("Calendar Opened"), 1);
    The<DailyRewardUI>().OnClickClaimCurrent();
    RunFor(1.1f);
    EXPECT_FALSE(button.IsMarked()) << "today's is claimed";

    // A player who has played before sees it at once, wherever the key stands.
    Start([] {
        SetProgress("QuestCalendar", 0);
        SetProgress("Calendar Opened", 0);
        SaveFile::Instance().playMinutes = 3;
    });
    // Both keys are put back to 0, so only the 3 minutes played can be the reason that the button
    // shows.
    EXPECT_TRUE(The<DailyRewardButton>().IsShown());
}

TEST_F(DailyMissionsTest, ASaveWithOnlyTheMonthAndDayOfTheLastClaimStillCountsIt) {
    // Only the old key is filled, with a month and day that match the start on 2025-03-01; the
    // full date stays unset.
    Start([] {
        SaveFile::Instance().dailyRewards = {"Day 1"};
        SaveFile::Instance()._lastDailyRewardDay = "03-01";
    });
    EXPECT_FALSE(The<DailyRewardUI>().IsRewardAvailable()) << "claimed today, by the old key";
    SkipTo(DateTime(2025, 3, 2, 8, 0));
    EXPECT_TRUE(The<DailyRewardUI>().IsRewardAvailable());
    The<DailyRewardUI>().OnClickClaimCurrent();
    // The new claim writes the full date as well as the old month and day.
    EXPECT_EQ(SaveFile::Instance().lastDailyRewardDate, "2025-03-02");
    EXPECT_EQ(SaveFile::Instance()._lastDailyRewardDay, "03-02") << "both keys are kept";
}

TEST_F(DailyMissionsTest, EveryRiseOfMoneyCountsByHowMuchItRoseAndSpendingLowersTheMark) {
    Start();
    std::vector<int> reports;
    Shared<MoneyEarnedEvent>().Subscribe(&reports, [&reports](int amount) { reports.push_back(amount); });
    MoneySO& money = Shared<MoneySO>();
    money.SetValue(100);
    // Drops what setting the starting sum of 100 reported, so that only the changes below are
    // counted.
    reports.clear();
    for (const int value : {150, 120, 150, 150}) money.SetValue(value);
    // From 100 to 150 is a rise of 50. The fall to 120 reports nothing but lowers the mark, so the
    // return to 150 counts 30. Setting 150 again is no rise.
    EXPECT_EQ(reports, (std::vector<int>{50, 30}));
    // The handler writes to a local vector, whose address also names the subscriber, so it has to
    // be removed before the vector goes.
    Shared<MoneyEarnedEvent>().UnsubscribeAll(&reports);
}

}  // namespace
}  // namespace progression
