/*
 * Follows the sheriff through bandit waves on a ranch with wool to steal. Bandits carrying loot
 * are tracked, a jailed one raises a saved count that brings the sheriff out, and an accepted
 * video offer enables him to catch thieves himself. When his time is up he leaves and the count
 * begins again. The fixture prepares the ranch and its waves, and an event in each test then calls
 * them.
 */
#include "rewarded/sheriff/Sheriff.h"

#include "ads/offers/RewardedPanel.h"
#include "animals/HerdTest.h"
#include "core/events/Channels.h"
#include "core/tuning/Tuning.h"
#include "engine/ui/Button.h"
#include "level/lasso/LassoTarget.h"
#include "level/piles/Warehouse.h"
#include "platform/desktop/DesktopAdverts.h"
#include "progression/quests/Quest.h"
#include "progression/tutorial/TutorialListSO.h"
#include "units/bandits/Bandit.h"
#include "units/bandits/BanditsSpawner.h"

namespace rewarded {
namespace {

using units::Bandit;

constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;
const units::BanditInfo kThief{.Type = units::BanditType::ResourceThief, .Amount = 3, .Reward = 1};

class SheriffTest : public animals::HerdTest {
protected:
    /// Arizona with wool in two shearing houses, and these waves waiting to be called.
    void StartWith(std::vector<units::BanditsWave> waves) {
        Start([&] {
            Shared<Tuning>().Ranch("arizona").Get<units::BanditsSettingsSO>().Waves = waves;
            SaveFile& save = SaveFile::Instance();
            save.level = 1;
            save.CreateCachedLevelData();
            save.quest() = progression::QuestListSO::kCompleted;
            save.tutorialStepName() = progression::TutorialListSO::kCompletedStep;
            AddQuietYard().CooldownShearing = kNever;
            SetProgress("Sheep Manager Upgrade", 4);
            SetProgress("Shearing House Upgrade", 1);
            SetProgress("Shearing House 2 Upgrade", 1);
        });
        // Gives the thieves something to steal. It comes after the start because the houses are
        // looked up in the running ranch.
        for (const char* house : {"shearing1", "shearing2"}) The<level::Warehouse>(Thing(house)).Fill(5, Thing(house));
    }
    static core::SheriffSaveData& Saved() { return SaveFile::Instance().sheriffSaveData(); }
    static Sheriff& Deputy() { return The<Sheriff>(); }
    static std::vector<Bandit*> Bandits() { return Shared<Scenes>().FindAll<Bandit>(); }
    Bandit& WaitForLoot() {
        // The list is tested for being empty before its first bandit is asked. An expectation is
        // used because a fatal assertion cannot stand in a function that returns a value; if no
        // bandit came, `at(0)` below throws and ends the test.
        EXPECT_TRUE(RunUntil([] { return !Bandits().empty() && Bandits()[0]->MovingToExitWithLoot(); }, 45));
        return *Bandits().at(0);
    }
};

TEST_F(SheriffTest, HeComesOnceABanditIsJailedAndOnceHiredHeLassoesTheNextThief) {
    // The later waves are set 240 apart, so a second thief arriving soon after the hiring is due
    // to the sheriff and not to the plan.
    StartWith({{1, {kThief}}, {240, {kThief}}, {240, {kThief}}});
    WalkTo({-14, 0, 0});
    Shared<OnQuestManTalkedEvent>().Invoke("QuestCatchThief");
    Bandit& first = WaitForLoot();
    RunFor(1);
    // He already follows the thief, yet following alone must not bring him out.
    EXPECT_GT(Deputy().TrackedCount(), 0);
    EXPECT_FALSE(Deputy().IsShowing()) << "Not before a bandit is jailed, however much time passes";

    WalkTo(first.Object(), 2);
    ASSERT_TRUE(RunUntil([&] { return first.LassoTarget().IsCaught(); }, 5));
    WalkTo(Thing("prison").Child("Entrance"));
    ASSERT_TRUE(RunUntil([] { return Deputy().IsShowing(); }, 5));
    EXPECT_EQ(Saved().CaughtPrisonersAmount, 1);

    StandAt(Thing("deputy"), 2);
    ads::RewardedOfferView& offer = The<ads::RewardedPanel>().RewardedOfferView();
    ASSERT_TRUE(offer.IsOpened());
    Tap(offer.Window().AcceptButton());
    RunFor(kWholeAdvert + 0.5f);
    ASSERT_TRUE(Deputy().IsEnabled());
    // Hiring cuts the 240 set for the next wave to 1 or less, so he has work while his time runs.
    EXPECT_LE(SaveFile::Instance().banditsDelay(), 1) << "The next wave comes at once";

    // The player keeps off; the sheriff alone takes the next thief to the prison.
    const int jailed = Progress("Move thief to prison");
    // Far from the prison, the hero cannot have had a hand in the jailing that raises the count
    // next.
    WalkTo({-40, 0, 20});
    ASSERT_TRUE(RunUntil([&] { return Progress("Move thief to prison") > jailed; }, 120));

    // His time runs out: he goes, and the next step waits for its own bandits.
    SaveFile::Instance().adsTimeOnLevel() = Saved().ChangeStateTime + 1;
    ASSERT_TRUE(RunUntil([] { return !Deputy().IsEnabled(); }, 20));
    EXPECT_FALSE(Deputy().IsShowing());
    EXPECT_EQ(Saved().CurrentIndex, 1);
    // Two thieves have been jailed by now, but the count starts from 0 for the next step;
    // otherwise the old ones could bring him back at once.
    EXPECT_EQ(Saved().CaughtPrisonersAmount, 0);
}

TEST_F(SheriffTest, ABanditWhoGetsAwayIsForgottenAndCountsForNothing) {
    StartWith({{1, {kThief}}, {240, {kThief}}});
    WalkTo({-14, 0, 0});
    Shared<OnQuestManTalkedEvent>().Invoke("QuestCatchThief");
    // The returned bandit is not kept, because this test waits until he has left the scene and a
    // reference would outlive him.
    WaitForLoot();
    RunFor(1);
    EXPECT_GT(Deputy().TrackedCount(), 0);
    ASSERT_TRUE(RunUntil([] { return Bandits().empty(); }, 60));
    RunFor(0.5f);
    // Losing a bandit also clears him from the sheriff's list, shortly after he has gone.
    EXPECT_EQ(Deputy().TrackedCount(), 0);
    EXPECT_EQ(Saved().CaughtPrisonersAmount, 0);
    EXPECT_FALSE(Deputy().IsShowing());
}

}  // namespace
}  // namespace rewarded
