/*
 * Hires the corn hand on a ranch with a chicks' pen, lets her load up, then ends her time while
 * she still carries corn. The fixture prepares the level and reaches her spot and saved record,
 * while hiring and the clock come from the shared base fixture. Her spot must outlast her load,
 * and the chicks' feeder must end up fuller.
 */
#include "rewarded/feeders/FeederWorkers.h"

#include "ads/offers/RewardedPanel.h"
#include "animals/birds/BirdFeeder.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "platform/desktop/DesktopAdverts.h"
#include "progression/quests/Quest.h"
#include "progression/tutorial/TutorialListSO.h"
#include "rewarded/HandTest.h"

namespace rewarded {
namespace {

class CornFeederTest : public HandTest {
protected:
    /// Oklahoma with its chicks' pen built.
    void StartWithChicks() {
        Start([] {
            SaveFile& save = SaveFile::Instance();
            save.level = 2;
            save.CreateCachedLevelData();
            save.isNewLevelLoadingFirstTime() = false;
            save.quest() = progression::QuestListSO::kCompleted;
            save.tutorialStepName() = progression::TutorialListSO::kCompletedStep;
            SetProgress("Bird Nest Upgrade", 1);
        });
        RunFor(1);
    }
    static core::DefaultRvSaveData& Saved() { return SaveFile::Instance().feederWorkerSaveData(); }
    static FeederSpot& Spot() { return The<FeederSpot>(); }
    static CornFeeder& Hand() { return The<CornFeeder>(); }
};

TEST_F(CornFeederTest, SheBringsCornToTheChicksAndEmptiesHerStackBeforeSheGoes) {
    StartWithChicks();
    animals::BirdFeeder& chicks = The<animals::BirdFeeder>(Thing("chickPen"));
    ASSERT_TRUE(chicks.FeederObject().IsActive());
    // An ASSERT that fails inside a helper returns from that helper alone, so this wrapper is what
    // stops the test here.
    ASSERT_NO_FATAL_FAILURE(Hire("cornHand", Saved()));

    const float before = chicks.NormalizedFill();
    ASSERT_TRUE(RunUntil([] { return Hand().CanTake(); }, 60)) << "She fills her stack at the fields";
    // Set once she has corn, so that her time runs out with a loaded stack.
    Clock() = Saved().ChangeStateTime + 1;
    ASSERT_TRUE(RunUntil(
        [] {
            // Checked at every poll: a spot that closes while she still has corn fails the test,
            // even if she empties her stack later.
            if (Hand().CanTake()) {
                EXPECT_TRUE(Spot().IsActive());
            }
            return !Spot().IsActive();
        },
        60));
    EXPECT_FALSE(Hand().CanTake());
    EXPECT_GT(chicks.NormalizedFill(), before);
}

}  // namespace
}  // namespace rewarded
