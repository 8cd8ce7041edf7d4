/*
 * Plays through one life of a pile of building goods: hidden, on offer, taken for an advert, then
 * hidden again. The fixture opens the ranch and hands out references into the running game and its
 * save, so a test sets the clock by writing to it and reads the outcome from the same record. The
 * order matters: the ranch must be open before the piles are looked up, and the clock must reach
 * the saved show time before an offer can be expected.
 */
#include "rewarded/construction/ConstructionResources.h"

#include "ads/offers/RewardedPanel.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Player.h"
#include "platform/desktop/DesktopAdverts.h"
#include "progression/quests/Quest.h"
#include "progression/tutorial/TutorialListSO.h"
#include "support/GameTest.h"

namespace rewarded {
namespace {

constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;

class ConstructionPilesTest : public support::GameTest {
protected:
    /// Arizona with its town bought, the saloon's first stage waiting for planks.
    void StartTheTown() {
        // The save is filled in before the ranch opens, so it loads with its quests and tutorial
        // already done.
        Start([] {
            SaveFile& save = SaveFile::Instance();
            save.level = 1;
            save.CreateCachedLevelData();
            save.isNewLevelLoadingFirstTime() = false;
            save.quest() = progression::QuestListSO::kCompleted;
            save.tutorialStepName() = progression::TutorialListSO::kCompletedStep;
            SetProgress("Train Progress", 1);
        });
        // The town's camera shows its first building as the ranch opens.
        ASSERT_TRUE(RunUntil([] { return !UpgradeWatcher::IsHeld(); }, 30));
    }
    static float& Clock() { return SaveFile::Instance().adsTimeOnLevel(); }
    static core::ConstructionResourcesSaveData& Saved() { return SaveFile::Instance().constructionResourcesSaveData(); }
    static ConstructionResourcePile& Pile(std::string_view goods) {
        return The<ConstructionResourcePile>(Thing("buildingPiles").Child(goods));
    }
    static level::BackpackController& Stack() { return The<level::Player>().Backpack(); }
};

TEST_F(ConstructionPilesTest, APileOffersWhatTheStageStillNeedsAndOnceTakenWaitsForTheNextStage) {
    StartTheTown();
    ConstructionResourcePile& planks = Pile("Plank2");
    EXPECT_FALSE(planks.Visible());
    // One second short of the due time, and the 0.3 seconds run next don't make up the difference.
    Clock() = Saved().AllowedToShowTime - 1;
    RunFor(0.3f);
    EXPECT_FALSE(planks.Visible()) << "Not before its time after the first visit";
    Clock() = Saved().AllowedToShowTime;
    RunFor(0.3f);
    ASSERT_TRUE(planks.Visible());
    EXPECT_FALSE(Pile("Brick").Visible());
    EXPECT_EQ(planks.ItemsToGive(), 12);

    // What he carries counts: the pile offers the rest.
    Stack().AddItems(ResourceType::Plank2, 5, The<level::Player>().Position());
    RunFor(1);
    // The stage needs 12 planks and he now carries 5, so the pile offers 12 - 5 = 7.
    EXPECT_EQ(planks.ItemsToGive(), 7);

    StandAt(Thing("buildingPiles").Child("Plank2"), 2);
    ads::RewardedOfferView& offer = The<ads::RewardedPanel>().RewardedOfferView();
    ASSERT_TRUE(offer.IsOpened());
    Tap(offer.Window().AcceptButton());
    RunFor(kWholeAdvert + 1);
    // The 5 he carried and the 7 from the pile make up the 12 that the stage needs.
    EXPECT_EQ(Stack().GetAmount(ResourceType::Plank2), 12);
    EXPECT_FALSE(planks.Visible());
    // The save remembers the stage on which the pile was taken; the checks below expect no new
    // offer while that stage lasts.
    EXPECT_EQ(Saved().PickedOnStageIndex, SaveFile::Instance().buildingData().StageIndex);

    // Not again on this stage, however long he waits.
    Clock() += 5000;
    RunFor(0.5f);
    EXPECT_FALSE(planks.Visible());
    EXPECT_FALSE(Pile("Brick").Visible());
}

}  // namespace
}  // namespace rewarded
