/*
 * Runs the game with single story pieces in it and checks how each one answers to progress keys,
 * the hero's position and time. A test first starts the game, then looks up a thing that already
 * stands in the ranch or has one built from a short text entry. From there it moves the hero or
 * reports progress, lets time run, and reads the outcome from child objects, dialogue text and
 * saved progress.
 */
#include "core/common/Extensions.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Text.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/characters/DialogueController.h"
#include "progression/dam/FakeFish.h"
#include "scenes/ranch/Catalogue.h"
#include "support/GameTest.h"

namespace progression {
namespace {

using level::ReportProgress;

class StorySceneTest : public support::GameTest {
protected:
    /// Puts a thing that Texas lacks on its open ground.
    static GameObject& Place(const std::string& prefab, std::string_view entry) {
        const scenes::PrefabCatalogue prefabs = scenes::AllRanchPrefabs();
        scenes::Ranch ranch("texas", Hero().SceneRoot(), prefabs);
        const ContentNode thing = ContentNode::Parse(entry, "test");
        // The builder borrows the locals above by reference, so it has to run before this function
        // returns.
        return Instantiate([&](GameObject& self) { prefabs.At(prefab)(self, thing, ranch); }, nullptr, {4, 0, 6});
    }
    // The search can also yield fish that are switched off, so those are dropped here; the
    // pointers still belong to the water's children.
    static std::vector<FakeFish*> Swimming(GameObject& water) {
        std::vector<FakeFish*> fish = water.FindAllInChildren<FakeFish>();
        std::erase_if(fish, [](const FakeFish* one) { return !one->Object().IsActive(); });
        return fish;
    }
    // Polls for an exact match and gives false if the phrase has not appeared by the limit of 5.
    bool Says(GameObject& character, std::string_view phrase) {
        const Text& text = The<Text>(The<DialogueController>(character).Object());
        return RunUntil([&] { return text.String() == phrase; }, 5);
    }
};

TEST_F(StorySceneTest, TheDamOpensOnceAndStaysOpen) {
    constexpr std::string_view kDam = "{size: [8, 4], key: Dam Open, after: Dam Found}";
    Start();
    GameObject& dam = Place("Dam", kDam);
    // The hero stands on the plate before the `after` key is reported, so the dam must stay shut.
    StandAt(dam.Child("Plate"), 3);
    EXPECT_EQ(Progress("Dam Open"), 0);
    EXPECT_LT(dam.Child("Pond water").Position().y, 0);
    EXPECT_TRUE(Swimming(dam).empty());

    // He has not left the plate, so the report alone must set off the opening, with no second step
    // onto it.
    ReportProgress("Dam Found");
    ASSERT_TRUE(RunUntil([&] { return !dam.Child("Rockfall").IsActive(); }));
    EXPECT_EQ(Progress("Dam Open"), 1);
    EXPECT_GT(dam.Child("Pond water").Position().y, 0);
    EXPECT_FALSE(Swimming(dam).empty());
    WalkTo({-2, 0, -1});
    EXPECT_LT(Hero().Position().x, 0) << "He can be steered again";

    Restart();
    // The restarted ranch has no dam of its own, so it is placed again; with nobody on the plate,
    // only the kept progress can open it.
    GameObject& open = Place("Dam", kDam);
    RunFor(0.5f);
    EXPECT_FALSE(open.Child("Rockfall").IsActive());
    EXPECT_FALSE(open.Child("Activation plate").IsActive());
    EXPECT_FALSE(Swimming(open).empty());
}

TEST_F(StorySceneTest, ADamThatWaitsForNoKeyCanBeOpenedFromTheStart) {
    Start();
    GameObject& dam = Place("Dam", "{size: [8, 4], key: Dam Open}");
    StandAt(dam.Child("Plate"), 3);
    EXPECT_EQ(Progress("Dam Open"), 1);
}

TEST_F(StorySceneTest, TheSchoolChangesWithinItsBoundsAndKeepsToThePond) {
    Start();
    GameObject& pond = Thing("fish");
    OrderedSet<int> sizes;
    for (int second = 0; second < 40; ++second) {
        RunFor(1);
        const std::vector<FakeFish*> fish = Swimming(pond);
        // The set drops repeats, so more than one entry after forty samples means that the
        // school's size changed.
        sizes.Add(Count(fish));
        EXPECT_GE(Count(fish), 3);
        for (const FakeFish* one : fish) EXPECT_LT(std::abs(one->Position().z - pond.Position().z), 1.5f);
    }
    EXPECT_GT(Count(sizes), 1);
    // Unlike the samples above, this count does not filter out inactive fish, so it bounds how
    // many were ever kept.
    EXPECT_LE(Count(pond.FindAllInChildren<FakeFish>()), 7) << "Fish that left come back before new ones are made";
}

TEST_F(StorySceneTest, TheProspectorsWordsFollowHisQuest) {
    Start([] { SaveFile::Instance().quest() = "QuestDigForGold"; });
    GameObject& prospector = Thing("prospector");
    EXPECT_FALSE(prospector.IsActive());
    ReportProgress("Horses Manager Upgrade");
    WalkTo(prospector.Position() - kRight * 2.f);
    EXPECT_TRUE(Says(prospector, "Come here, partner! Take my shovel."));

    WalkTo(prospector.Child("Talk"));
    EXPECT_TRUE(Says(prospector, "Dig where the ground sparkles!"));
    ReportProgress("QuestDigPit");
    EXPECT_TRUE(Says(prospector, "Gold! The pits fill up again in time."));
    EXPECT_EQ(Progress("QuestTalkToProspector"), 1);
}

TEST_F(StorySceneTest, TheLostGirlFollowsThePlayerUntilSheIsHome) {
    Start([] { SaveFile::Instance().quest() = "QuestTakeMoney"; });
    GameObject& place = Place("LostGirl",
                              "{person: FarmGirl, dialogue: Prospector, quest: QuestTakeMoney, home: [4, -7],"
                              " progressOnTalk: Girl Met, doneKey: QuestTakeMoney}");
    GameObject& girl = place.Child("Girl");
    StandAt(girl.Child("Talk"), 3);
    // Leads her away from the meeting place, so that being within 2.5 of him shows she followed.
    WalkTo({14, 0, -2});
    EXPECT_TRUE(RunUntil([&] { return IsInRangeXZ(girl.Position(), Hero().Position(), 2.5f); }, 5));

    ReportProgress("QuestTakeMoney");
    EXPECT_TRUE(RunUntil([&] { return IsInRangeXZ(girl.Position(), place.Child("Home").Position(), 0.3f); }, 10));
}

}  // namespace
}  // namespace progression
