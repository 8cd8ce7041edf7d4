/*
 * Plays bandit raids on the Arizona ranch from the call to the jail or the escape. `StartWith`
 * writes the waves and the save before the ranch opens, a talk with the sheriff (or `CallThem` in
 * its place) sets the raids going, and `WaitForLoot` and `Lasso` carry a test to the theft and the
 * capture. The tests then compare the piles on the ranch with the counts in the save, and restart
 * the game to see which of the wave, the countdown, the loot and the quest live on.
 */
#include "animals/HerdTest.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/tuning/Tuning.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/lasso/LassoTarget.h"
#include "level/nuggets/GoldenNugget.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestUI.h"
#include "progression/quests/QuestsController.h"
#include "units/bandits/Bandit.h"
#include "units/bandits/BanditsSpawner.h"

namespace units {
namespace {

using namespace animals;

// The amount of 3 is behind the wool counts below: a pile of 5 drops to 2, and a pile of 2 cannot
// fill his stack.
const BanditInfo kThief{.Type = BanditType::ResourceThief, .Amount = 3, .Reward = 1};
const BanditInfo kRustler{.Type = BanditType::AnimalThief, .Reward = 1};

class BanditsTest : public HerdTest {
protected:
    /// Arizona with two shearing houses, so many idle sheep, and these waves waiting to be called.
    void StartWith(std::vector<BanditsWave> waves, int sheep = 0,
                   std::string_view quest = progression::QuestListSO::kCompleted) {
        Start([&] {
            // `Start` calls this after the launch and before the first frame, so the tuning exists
            // and the ranch has not opened with the old waves.
            Settings().Waves = waves;
            SaveFile& save = SaveFile::Instance();
            save.level = 1;
            save.CreateCachedLevelData();
            // Replaces the completed quest that `Start` writes into a new save when the test is
            // not guided.
            save.quest() = quest;
            // No sheep is shorn during a test, so the piles change only by `AddWool` and by
            // thieves.
            AddQuietYard().CooldownShearing = kNever;
            SetProgress("Sheep Manager Upgrade", 4);
            SetProgress("Shearing House Upgrade", 1);
            SetProgress("Shearing House 2 Upgrade", 1);
            for (int i = 0; i < sheep; ++i) AddAnimal<IdleState>(AnimalOldness::Middle, AnimalType::Sheep);
        });
    }

    static BanditsSettingsSO& Settings() { return Shared<Tuning>().Ranch("arizona").Get<BanditsSettingsSO>(); }
    // Sends the event of a finished talk, which spares a test the walk to the sheriff.
    static void CallThem() { Shared<OnQuestManTalkedEvent>().Invoke("QuestCatchThief"); }
    static std::vector<Bandit*> Bandits() { return Shared<Scenes>().FindAll<Bandit>(); }
    static void AddWool(std::string_view house, int amount) {
        The<level::Warehouse>(Thing(house)).Fill(amount, Thing(house));
    }
    static int Sheep() { return AnimalsManager::CountAnimalsOfType(AnimalType::Sheep); }

    Bandit& WaitForLoot() {
        // Looks at the first bandit only, so bandits of an earlier wave must be gone before the
        // next wait. If none has come, `at` throws below and the test ends.
        EXPECT_TRUE(RunUntil([] { return !Bandits().empty() && Bandits()[0]->MovingToExitWithLoot(); }, 45));
        return *Bandits().at(0);
    }
    void Lasso(Bandit& bandit) {
        // Coming within 2 is enough: the lasso is thrown without a tap. A failed ASSERT leaves
        // only this helper, not the test that called it.
        WalkTo(bandit.Object(), 2);
        ASSERT_TRUE(RunUntil([&] { return bandit.LassoTarget().IsCaught(); }, 5));
    }
};

TEST_F(BanditsTest, ABanditRobsAPileIsLassoedAndJailedForANugget) {
    StartWith({{30, {kThief}}, {240, {kThief}}});
    AddWool("shearing1", 2);
    AddWool("shearing2", 5);
    // Nobody has called the bandits yet, so none may come.
    RunFor(3);
    EXPECT_TRUE(Bandits().empty());

    WalkTo({-14, 0, 0});
    CallThem();
    Bandit& bandit = WaitForLoot();
    EXPECT_EQ(Stock("shearing1"), 2) << "He prefers the pile that fills his stack";
    EXPECT_EQ(Stock("shearing2"), 2);

    Lasso(bandit);
    RunFor(2);
    EXPECT_FALSE(bandit.Backpack().CanTake());
    // The 3 he carried are back on the 2 he had left.
    EXPECT_EQ(Stock("shearing2"), 5);
    EXPECT_EQ(Progress("Catch thief"), 1);

    const int nuggets = Shared<GoldNuggetsSO>().Value();
    WalkTo(Thing("prison").Child("Entrance"));
    EXPECT_EQ(Progress("Move thief to prison"), 1);
    ASSERT_TRUE(RunUntil([] { return Shared<Scenes>().Find<level::GoldenNugget>(); }, 15));
    // A handle, because the nugget is destroyed once it is collected.
    const Handle<level::GoldenNugget> nugget = The<level::GoldenNugget>();
    RunFor(0.9f);
    WalkTo(nugget->Position(), 0.8f);
    RunFor(3);
    EXPECT_EQ(Shared<GoldNuggetsSO>().Value(), nuggets + 1);
    EXPECT_TRUE(RunUntil([] { return Bandits().empty(); }, 20));

    // Below 230 of the second wave's 240, so its countdown has been running for a while before the
    // restart.
    const float countdown = SaveFile::Instance().banditsDelay();
    EXPECT_LT(countdown, 230);
    Restart();
    RunFor(2);
    EXPECT_EQ(SaveFile::Instance().banditsWave(), 1);
    // The countdown goes on from the saved value rather than from 240. The 2 seconds here and the
    // opening of the ranch take about 3 off; the margin allows from 0.5 to 5.5, so it must have
    // moved.
    EXPECT_NEAR(SaveFile::Instance().banditsDelay(), countdown - 3, 2.5f);
}

TEST_F(BanditsTest, WoolOnAThiefsBackIsHisOnlyOnceHeGetsAway) {
    StartWith({{1, {kThief}}, {240, {kThief}}});
    AddWool("shearing2", 5);
    WalkTo({-14, 0, 0});
    CallThem();
    WaitForLoot();
    EXPECT_EQ(Stock("shearing2"), 2);

    Restart();
    RunFor(0.5f);
    EXPECT_EQ(Stock("shearing2"), 5) << "A restart has lost the thief, and must not lose the wool";
    // The bandits are not called a second time: the save remembers that the wave is due.
    WalkTo({-14, 0, 0});
    WaitForLoot();
    ASSERT_TRUE(RunUntil([] { return Bandits().empty(); }, 40));
    const level::Warehouse& pile = The<level::Warehouse>(Thing("shearing2"));
    // The saved count, unlike the pile on the ranch, drops from 5 to 2 only when he is gone.
    EXPECT_EQ(SaveFile::Instance().wareHouses().ValueOr(pile.GetId(), 0), 2);
}

// He popped up as he came, and is seen to go the same way rather than blinking out at the exit.
TEST_F(BanditsTest, AThiefWhoGetsAwayShrinksAwayBeforeHeIsGoneWithHisLoot) {
    StartWith({{1, {kThief}}, {240, {kThief}}});
    AddWool("shearing2", 5);
    WalkTo({-14, 0, 0});
    CallThem();
    // Shared with the subscriber, so the list is still there if a sound starts after the test body
    // has ended.
    const auto heard = std::make_shared<std::vector<std::string>>();
    Shared<Audio>().OnStarted.Subscribe(this, [heard](const Playback& playback) {
        if (playback.clip->name == "Raid" || playback.clip->name == "Escape") heard->push_back(playback.clip->name);
    });
    // The handle turns false when the thief is destroyed, and the checks below rely on that.
    const Handle<Bandit> thief = WaitForLoot();
    EXPECT_THAT(*heard, testing::ElementsAre("Raid")) << "His coming is heard";
    const level::Warehouse& pile = The<level::Warehouse>(Thing("shearing2"));
    const auto counted = [&] { return SaveFile::Instance().wareHouses().ValueOr(pile.GetId(), 0); };
    // Ends at the first sign of shrinking or when he is gone; the next line tells the two apart.
    ASSERT_TRUE(RunUntil([&] { return !thief || thief->Object().LocalScale().x < 0.99f; }, 40));
    ASSERT_TRUE(thief) << "Gone at once";
    EXPECT_EQ(counted(), 5) << "His loot is his only once he is gone";
    // Counted while he is still there, so that the one effect more at the end is his.
    const size_t effects = Shared<Scenes>().FindAll<ParticleEffect>().size();
    int frames = 0;
    float smallest = 1;
    for (; thief && frames < 100; ++frames) {
        // Read before the step, which may destroy him. The limit of 100 frames ends the loop if he
        // never goes.
        smallest = std::min(smallest, thief->Object().LocalScale().x);
        RunFor(tools::Hands::kFrame);
    }
    EXPECT_GT(frames, 5) << "Blinks out";
    EXPECT_LT(smallest, 0.3f) << "Blinks out";
    EXPECT_FALSE(thief);
    EXPECT_EQ(counted(), 2);
    EXPECT_THAT(*heard, testing::ElementsAre("Raid", "Escape"));
    EXPECT_EQ(Shared<Scenes>().FindAll<ParticleEffect>().size(), effects + 1) << "He goes in a puff of dust";
}

TEST_F(BanditsTest, ACaughtRustlerGivesHisSheepBackAndOneWhoEscapesKeepsIt) {
    StartWith({{1, {kRustler}}, {30, {kRustler}}}, 4);
    WalkTo({-38, 0, 0.5f});
    CallThem();
    Bandit& bandit = WaitForLoot();
    // Kept as a handle to the very sheep he took, to ask it after the capture whether it still
    // follows him.
    const Handle<BaseAnimal> sheep = bandit.GetAnimal();
    Lasso(bandit);
    RunFor(0.2f);
    EXPECT_FALSE(sheep->IsFollowingByBandit());
    WalkTo(Thing("prison").Child("Entrance"));
    WalkTo({-45, 0, 1});
    // The first rustler has to be gone before `WaitForLoot` is used for the second.
    ASSERT_TRUE(RunUntil([] { return Bandits().empty(); }));
    EXPECT_EQ(Sheep(), 4);

    const Handle<BaseAnimal> stolen = WaitForLoot().GetAnimal();
    ASSERT_TRUE(RunUntil([] { return Bandits().empty(); }, 40));
    // The escaped rustler takes the sheep out of the game, and the herd falls from 4 to 3.
    EXPECT_FALSE(stolen);
    EXPECT_EQ(Sheep(), 3);
}

TEST_F(BanditsTest, WithNothingToSpareTheyLeaveAndALostWaveGivesWayToTheRepeats) {
    // There is no wool to rob and there are only two sheep, so both bandits of the first wave go
    // away with nothing.
    StartWith({{1, {kThief, kRustler}}, {50, {kThief}}, {70, {kThief}}}, 2);
    SetProgress("Catch thief", 1);
    CallThem();
    ASSERT_TRUE(RunUntil([] { return SaveFile::Instance().banditsWave() != 0; }));
    // The wave jumps from 0 to 2, past 1, because the lost wave leads straight to the repeats.
    EXPECT_EQ(SaveFile::Instance().banditsWave(), 2);
    EXPECT_EQ(Sheep(), 2);
}

TEST_F(BanditsTest, AWordWithTheSheriffBringsTheFirstWaveEvenAcrossARestart) {
    // Set before `StartWith`, since `Start` reads it to decide whether to write the tutorial and
    // the quests as completed.
    guided = true;
    StartWith({{30, {kThief}}}, 0, "QuestCatchThief");
    SetProgress("Death House Upgrade", 1);
    // `SetProgress` announces nothing, so the ranch is opened anew to take the upgrade into
    // account.
    Restart();
    WalkTo(Thing("sheriff").Child("Talk"));
    ASSERT_TRUE(RunUntil([] { return Progress("QuestTalkToSheriff") > 0; }));
    // Restarts right after the talk, before the thief has come: the call itself must have been
    // saved.
    Restart();
    EXPECT_TRUE(RunUntil([] { return !Bandits().empty(); }, 15));
}

// The sheriff may be talked to while other moments keep the shot of him waiting. That shot is then no longer wanted,
// and the next to be seen is the first thief's, with him in sight, not his hideout before he comes.
TEST_F(BanditsTest, AfterTheSheriffsWordTheCameraShowsTheThiefAndNotWhereHeIsYetToCome) {
    guided = true;
    StartWith({{30, {kThief}}}, 0, "QuestButchery");
    RunFor(1);
    // Some window, say, which holds the queue while it is open.
    Hold window = UpgradeWatcher::HoldForWindow();
    // Announced, unlike `SetProgress`, so the running quest moves on at once.
    level::ReportProgress("Death House Upgrade");
    ASSERT_TRUE(RunUntil([] { return !progression::IsRewardPending(); }, 10));
    WalkTo(Thing("sheriff").Child("Talk"));
    ASSERT_TRUE(RunUntil([] { return Progress("QuestTalkToSheriff") > 0; }));
    // The quest has already reached the thief while the window still holds the queue, which is the
    // case under test.
    ASSERT_EQ(The<progression::QuestsController>().CurrentQuestData()->Condition, "Catch thief");
    window.Release();

    // What was bought meanwhile is shown first, as ever.
    const VirtualCamera& thiefShot = The<VirtualCamera>(Thing("bandits"));
    const VirtualCamera& questShot = The<VirtualCamera>(Thing("Quests"));
    // Kept outside the condition, because the wait also ends when the wrong shot appears or he is
    // out of sight.
    bool sawThief = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const VirtualCamera* live = VirtualCamera::Live();
            if (live == &questShot) {
                ADD_FAILURE() << "The camera flew to where the thief is yet to come";
                return true;
            }
            // During a blend the camera is still between two shots, so his place on the screen is
            // judged only afterwards.
            if (live != &thiefShot || VirtualCamera::IsBlending()) return false;
            const Vec3 seen = Camera::Main().WorldToViewport(Bandits().at(0)->Position());
            // The viewport runs from 0 to 1 on both axes; anything outside is off the screen.
            sawThief = seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
            return true;
        },
        20));
    EXPECT_TRUE(sawThief);
}

TEST_F(BanditsTest, AThiefLostToARestartIsCaughtAgainBeforeTheQuestSendsThePlayerToTheJail) {
    guided = true;
    StartWith({{30, {kThief}}, {240, {kThief}}}, 0, "QuestCatchThief");
    SetProgress("Death House Upgrade", 1);
    Restart();
    AddWool("shearing2", 5);
    WalkTo(Thing("sheriff").Child("Talk"));
    ASSERT_TRUE(RunUntil([] { return Progress("QuestTalkToSheriff") > 0; }));
    WalkTo({-14, 0, 0});
    Lasso(WaitForLoot());
    // Finds the controller anew at each call, because the restart below replaces it.
    const auto step = [] { return The<progression::QuestsController>().CurrentQuestData()->Condition; };
    ASSERT_TRUE(RunUntil([&] { return step() == "Move thief to prison"; }, 2));

    Restart();
    RunFor(1);
    EXPECT_EQ(step(), "Catch thief") << "The thief on his rope is gone, and there is nobody to take to the jail";
    // No second talk with the sheriff is needed for the thief to return.
    WalkTo({-14, 0, 0});
    Lasso(WaitForLoot());
    WalkTo(Thing("prison").Child("Entrance"));
    EXPECT_TRUE(RunUntil([] { return Progress("Move thief to prison") == 1; }, 2));
}

// Tapped while he is out, the quest to catch a thief shows the thief, not the hideout that he has left.
TEST_F(BanditsTest, ATapOnTheQuestToCatchAThiefShowsHimWhereHeIs) {
    guided = true;
    StartWith({{30, {kThief}}}, 0, "QuestCatchThief");
    SetProgress("Death House Upgrade", 1);
    Restart();
    AddWool("shearing2", 5);
    WalkTo(Thing("sheriff").Child("Talk"));
    ASSERT_TRUE(RunUntil([] { return Progress("QuestTalkToSheriff") > 0; }));
    WalkTo({-14, 0, 0});
    const Bandit& thief = WaitForLoot();
    // The raid's own camera moment has to end first, or it could be taken for the answer to the
    // tap.
    ASSERT_TRUE(RunUntil([] { return !UpgradeWatcher::IsBlocked() && !VirtualCamera::IsBlending(); }, 10));
    // With the thief still near his hideout, a shot of either would pass the checks below.
    ASSERT_GT(DistanceXZ(thief.Position(), Thing("bandits").Position()), 10) << "He has left his hideout";

    Tap(The<engine::Button>(The<progression::QuestUI>().Object()));
    const VirtualCamera& questShot = The<VirtualCamera>(Thing("Quests"));
    ASSERT_TRUE(RunUntil([&] { return VirtualCamera::Live() == &questShot && !VirtualCamera::IsBlending(); }, 5));
    // The shot follows him: he stays in the middle of the screen.
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 seen = Camera::Main().WorldToViewport(thief.Position());
        // The middle is (0.5, 0.5). A thief at (0.6, 0.6) is about 0.14 away and passes; one at
        // (0.7, 0.6) is about 0.22 away and fails.
        ASSERT_LT(glm::length(Vec2(seen) - Vec2(0.5f)), 0.2f) << seen.x << ", " << seen.y;
        RunFor(tools::Hands::kFrame);
    }
}

TEST_F(BanditsTest, AWaveReleasesThePopupQueueOnceAndAnEmptyOneDoesNotKeepIt) {
    // The first wave has no bandits at all, so nobody's arrival could release a queue that it
    // held.
    StartWith({{1, {}}, {1, {kThief, kThief, kThief}}});
    // Waits out whatever holds the queue as the ranch opens, so that later holds come from the
    // waves.
    ASSERT_TRUE(RunUntil([] { return !UpgradeWatcher::IsBlocked(); }));
    CallThem();
    RunFor(10);
    EXPECT_EQ(SaveFile::Instance().banditsDelay(), -1);
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());

    ASSERT_TRUE(RunUntil([] { return !Bandits().empty(); }));
    EXPECT_TRUE(UpgradeWatcher::IsBlocked());
    // The wave lets go soon after the first thief, while others of the three may be yet to come.
    ASSERT_TRUE(RunUntil([] { return !UpgradeWatcher::IsBlocked(); }, 2.5f));
    // A hold of the test's own, kept to the end of the scope. The 6 seconds leave time for the
    // other thieves, none of whom may release it.
    const Hold other = UpgradeWatcher::HoldForMoment();
    RunFor(6);
    EXPECT_TRUE(UpgradeWatcher::IsBlocked()) << "A later bandit ended somebody else's moment";
}

}  // namespace
}  // namespace units
