/*
 * Follows the town from its purchase to its last building: the train brings a load, the hero
 * carries it to the building spot, and parts turn solid until a stage and then the building is
 * done. Tests begin either by buying the town or from a building record written into the save
 * data, and read the outcome from the parts, the town's display, the train's stock and the saved
 * progress. Restarts in the middle check that the saved record alone is enough to carry on.
 */
#include <map>
#include <set>

#include "core/localisation/LocalizerSyncer.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "economy/town/Building.h"
#include "economy/town/BuildingPart.h"
#include "economy/town/BuildingsManager.h"
#include "economy/town/TownDisplays.h"
#include "economy/town/Train.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "level/carrying/BackpackController.h"
#include "level/plates/UpgradePlate.h"
#include "level/player/Player.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "support/GameTest.h"

namespace economy {
namespace {

using enum ResourceType;

constexpr int kArizona = 1;
constexpr const char* kKey = "Train Progress";
/// Of the saloon, in each of its two stages.
constexpr int kParts = 12;

class TownTest : public support::GameTest {
protected:
    // The level is chosen before its cached data is created, and the arrangement runs last so that
    // nothing here overwrites it.
    void StartInArizona(const Action& arrange) {
        Start([&] {
            SaveFile::Instance().level = kArizona;
            SaveFile::Instance().CreateCachedLevelData();
            SaveFile::Instance().isNewLevelLoadingFirstTime() = false;
            arrange();
        });
    }
    void StartWithTown(const BuildingSaveData& saved = {}, const Action& arrange = {}) {
        StartInArizona([&] {
            SetProgress(kKey, 1);
            Saved() = saved;
            if (arrange) arrange();
        });
    }

    static BuildingSaveData& Saved() { return SaveFile::Instance().buildingData(); }
    static level::Player& Player() { return The<level::Player>(); }
    static Building& Saloon() { return The<Building>(Thing("saloon")); }
    static GameObject& Status() { return Hero().SceneRoot().Child("Town status"); }

    static std::vector<int> FirstParts(int count) {
        std::vector<int> parts;
        for (int i = 0; i < count; ++i) parts.push_back(i);
        return parts;
    }
    // Indices of the parts that are shown in the default material, in rising order. A ghost part
    // is active too but wears another material, so being active is not enough.
    static std::vector<int> SolidParts(int stage) {
        std::vector<int> solid;
        const auto& parts = Saloon().Stages()[stage].Parts;
        for (int i = 0; i < Count(parts); ++i) {
            const GameObject& part = parts[i]->Object();
            if (part.IsActive() && part.Get<ModelRenderer>().Material() == Material()) solid.push_back(i);
        }
        return solid;
    }
    // Compares only the beginning of each visible text, so a countdown can be matched without its
    // last digit: "01:0" fits 01:00 to 01:09. Short words match widely, as "5" also fits "5/12".
    static bool HudShows(std::string_view words) {
        for (const Text* text : Status().FindAllInChildren<Text>()) {
            const bool isSeen = text->Object().IsActive() && text->Object().WorldScale().x > 0;
            if (isSeen && text->String().starts_with(words)) return true;
        }
        return false;
    }

    // Sets the hero down 2.5 units short and lets the game run briefly before walking on, so the
    // spot is entered afresh even if the hero was already standing on it.
    void StepOnto(GameObject& spot) {
        Player().Warp(spot.Position() - kForward * 2.5f);
        RunFor(0.1f);
        WalkTo(spot);
    }
    // Waits until the hero holds some of the kind and the train has none left; the long limit
    // leaves time for a train that has yet to arrive. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void Unload(ResourceType type) {
        StepOnto(Thing("town").Child(NameOf(type) + " spot"));
        ASSERT_TRUE(RunUntil([=] { return Stack().CanTake(type) && !The<Train>().GetAmountInWarehouse(type); }, 90));
        RunFor(0.5f);
    }
    void Build() {
        StepOnto(Thing("saloon").Child("Building spot"));
        ASSERT_TRUE(RunUntil([] { return !Stack().HaveBuildingItems(); }));
    }
    void BuyTown() {
        StartInArizona([] {
            // The conditions are taken from the tuning rather than written out, so the plate is
            // unlocked whatever they are set to.
            for (const auto& needed : Shared<Tuning>().Ranch("arizona").Get<UnlockListSO>().GetInfo(kKey)->Conditions) {
                SetProgress(needed.Progress, needed.Level);
            }
        });
        SetMoney(100'000);
        StepOnto(The<level::UpgradePlate>(Thing("town")).Object());
        ASSERT_TRUE(RunUntil([] { return HudShows("0/12"); }));
    }

    /// Steps on and tells, for each way the train went, which way its first wheels turned: +1 forwards, -1 backwards.
    std::map<int, std::set<int>> WheelTurnsWhileGoing(float seconds) {
        const GameObject& cars = Thing("town").Child("Train").Child("Cars");
        const GameObject& axle = cars.FindInChildren<ModelRenderer>()->Part("FrontAxle");
        // The axle's turn about its x axis, read from where its up direction points: straight up
        // is 0 degrees, along z is 90.
        const auto angle = [&] {
            const Vec3 up = axle.LocalRotation() * kUp;
            return glm::degrees(std::atan2(up.z, up.y));
        };
        std::map<int, std::set<int>> turns;
        for (float time = 0; time < seconds; time += kSample) {
            const float x = cars.Position().x;
            const float before = angle();
            RunFor(kSample);
            const float moved = cars.Position().x - x;
            // The angle jumps from 180 to -180 as the wheel goes round, so a plain difference
            // would give the wrong sign there.
            const float turned = DeltaAngle(before, angle());
            // Samples with hardly any movement are dropped, as their sign means nothing: 0.01
            // units in 0.02 seconds is a speed of 0.5. A wheel that turned both ways on one course
            // leaves two entries in that set.
            if (std::abs(moved) > 0.01f && std::abs(turned) > 1) turns[moved > 0 ? 1 : -1].insert(turned > 0 ? 1 : -1);
        }
        return turns;
    }
    // Short enough that a wheel makes less than half a turn in it, which holds up to 25 turns a
    // second; beyond that, the direction could not be told.
    static constexpr float kSample = 0.02f;
};

TEST(TrainLoadTest, ARemainderOfUpToNineComesAlong) {
    // With a load of 10, a need of 19 comes whole, since a second trip would bring only 9. A need
    // of 20 is split into 10 and 10, and a need below zero brings nothing.
    for (const auto& [need, load] : {std::pair{12, 12}, {25, 10}, {19, 19}, {20, 10}, {3, 3}, {0, 0}, {-2, 0}}) {
        EXPECT_EQ(Train::LoadFor(need, 10), load) << need;
    }
}

TEST_F(TownTest, ABuildingRisesFromGhostPartsOutOfTheTrainsLoad) {
    StartInArizona([] {
        for (const auto& needed : Shared<Tuning>().Ranch("arizona").Get<UnlockListSO>().GetInfo(kKey)->Conditions) {
            SetProgress(needed.Progress, needed.Level);
        }
    });
    EXPECT_FALSE(Saloon().Object().IsActive());
    EXPECT_FALSE(Status().IsActive());
    SetMoney(100'000);
    StepOnto(The<level::UpgradePlate>(Thing("town")).Object());
    ASSERT_TRUE(RunUntil([] { return HudShows("0/12"); }));
    EXPECT_TRUE(SolidParts(0).empty());

    Unload(Plank2);
    const auto fanfares = std::make_shared<int>(0);
    // Subscribed after the town was bought, so the purchase's own sound is not counted. The
    // callback shares ownership of the counter and can be called even after this function has
    // returned.
    Shared<Audio>().OnStarted.Subscribe(this, [fanfares](const Playback& playback) {
        *fanfares += playback.clip->name == "Buy" || playback.clip->name == "Quest";
    });
    EXPECT_EQ(Progress("Saloon Take"), kParts);
    EXPECT_TRUE(HudShows("Arrive in:\n01:0"));
    // Due while the planks are still carried: the sign says why the train does not come.
    ASSERT_TRUE(RunUntil([] { return HudShows("Arriving is blocked"); }, 80));
    Build();
    RunFor(1);
    EXPECT_EQ(SolidParts(0), FirstParts(kParts));
    EXPECT_EQ(*fanfares, 1) << "A stage built is heard as a purchase is";
    EXPECT_TRUE(SolidParts(1).empty());
    // Building the first stage also closes the ground under the saloon to walking.
    EXPECT_FALSE(Navigation::CanReach(Hero().Position(), Saloon().Position(), 0.1f));

    Unload(Brick);
    Build();
    ASSERT_TRUE(RunUntil([] { return HudShows("+5"); }, 2));
    EXPECT_EQ(Saved().BuildingName, "Bank");
    EXPECT_EQ(Progress("Saloon Drop"), 1);
    EXPECT_EQ(Progress("Saloon Built"), 1);
    RunFor(3);
    // The reward has joined the total, and the count now belongs to the next building, which needs
    // 16.
    EXPECT_TRUE(HudShows("5") && HudShows("0/16"));
    EXPECT_FALSE(HudShows("+5"));

    const auto& sent = platform::Installed<platform::OfflineCustomAnalytics>().sent;
    // Two stages were built but only the first is sent as a stage; the last one is sent as the
    // completed building.
    ASSERT_EQ(Count(sent.Named("Building_stage")), 1);
    EXPECT_EQ(sent.Named("Building_stage").front().parameters.At("Stage"), "1");
    EXPECT_EQ(Count(sent.Named("Building_complete")), 1);
}

TEST_F(TownTest, TheHudTellsWhereTheTrainIsFromTheFirstCallAndAfterARestartAndSignsKeepOffIt) {
    BuyTown();
    RunFor(1);
    EXPECT_TRUE(HudShows("Arriving!")) << "the first train, pulling in";
    Unload(Plank2);
    EXPECT_TRUE(HudShows("Arrive in:"));

    Restart();
    RunFor(1);
    EXPECT_TRUE(HudShows("Arriving is blocked")) << "due again, and waiting for the planks to be used";
    // The corner's words stand as they are in every language.
    Shared<LocalizerSyncer>().ChangeLanguage(SystemLanguage::German);
    RunFor(1);
    EXPECT_TRUE(HudShows("Arriving is blocked"));

    // Signs over the ranch, such as the trader's, keep off all of it.
    const std::vector<Rect>& kept = Shared<UiSystem>().SignFreeAreas();
    for (const Image* picture : Status().FindAllInChildren<Image>()) {
        if (!picture->Object().IsActive() || picture->Object().WorldScale().x == 0) continue;
        const Vec2 middle = picture->Object().Get<UiRect>().ScreenPoint();
        EXPECT_TRUE(std::ranges::any_of(kept, [&](const Rect& area) { return area.Contains(middle); }))
            << picture->Object().Path();
    }
}

TEST_F(TownTest, TheTrainsWheelsTurnOneWayPullingInAndTheOtherBackingOut) {
    BuyTown();
    const std::map<int, std::set<int>> comingIn = WheelTurnsWhileGoing(4);
    ASSERT_EQ(comingIn.size(), 1u) << "it only pulls in";
    // The direction of the track is taken from what was seen, so the test holds whichever way the
    // train pulls in.
    const auto& [inwards, inTurns] = *comingIn.begin();
    ASSERT_EQ(inTurns.size(), 1u);

    Unload(Plank2);
    const std::map<int, std::set<int>> leaving = WheelTurnsWhileGoing(4);
    // Only the way out is looked up, so movement the other way within these seconds does not
    // matter.
    ASSERT_TRUE(leaving.contains(-inwards));
    EXPECT_EQ(leaving.at(-inwards), std::set{-*inTurns.begin()});
}

TEST_F(TownTest, AfterARestartTheTrainWaitsForEmptyHandsAndAClosedPopupAndBringsTheRest) {
    // Parts saved out of order and with gaps: exactly 2 and 7 must come back solid. The 3 planks
    // in the backpack are what keeps the train away at first.
    StartWithTown({.BuildingName = "Saloon", .CompletedParts = {7, 2}},
                  [] { SaveFile::Instance().playerBackpack()[Plank2] = 3; });
    RunFor(2);
    EXPECT_EQ(SolidParts(0), (std::vector{2, 7}));
    EXPECT_EQ(The<Train>().GetAmountInWarehouse(Plank2), 0);

    Hold moment = UpgradeWatcher::HoldForMoment();
    Build();
    RunFor(2);
    // The 2 saved parts and the 3 planks make 5. Hands are empty now, so only the held moment
    // still stops the train, and once released it brings the missing 7.
    EXPECT_TRUE(HudShows("5/12"));
    EXPECT_EQ(The<Train>().GetAmountInWarehouse(Plank2), 0);
    moment.Release();
    RunFor(1);
    EXPECT_EQ(The<Train>().GetAmountInWarehouse(Plank2), kParts - 5);

    StepOnto(Thing("town").Child("Plank2 spot"));
    RunFor(1);
    EXPECT_FALSE(Stack().CanTake()) << "nothing can be taken off a train that is still on its way";
}

TEST_F(TownTest, AStageSavedWhileItsLastItemFlewIsFinishedOnRestore) {
    StartWithTown({.BuildingName = "Saloon", .CompletedParts = FirstParts(kParts - 1)});
    Unload(Plank2);
    Build();
    // Build returns as soon as the hands are empty, while the last plank is still in the air. No
    // frames may run between here and the restart, or the stage would finish in the ordinary way.
    ASSERT_EQ(Saved().StageIndex, 0);
    Restart();
    EXPECT_TRUE(RunUntil([] { return The<Train>().GetAmountInWarehouse(Brick) == kParts; }));
    EXPECT_EQ(Saved().StageIndex, 1);
    EXPECT_TRUE(Saloon().CanAdd());
}

TEST_F(TownTest, ABuildingWaitsForThePlayerToStepOutAndCompletesOnceAcrossARestart) {
    StartWithTown({.BuildingName = "Saloon", .CompletedParts = FirstParts(kParts - 1), .StageIndex = 1});
    Unload(Brick);
    Build();
    // Moves the building's inside to the hero, so that the hero counts as standing in it and the
    // finished building has to wait.
    Saloon().Object().Child("Inside").SetPosition(Hero().Position());
    RunFor(2);
    ASSERT_TRUE(Saloon().IsAboutToComplete());
    EXPECT_EQ(Saved().StageIndex, 2);

    Restart();
    EXPECT_TRUE(RunUntil([] { return Saved().BuildingName == "Bank"; }, 1));
    // Still 1 and not 2: the restart completes the building that was waiting, without counting it
    // twice.
    EXPECT_EQ(Progress("Saloon Built"), 1);
    EXPECT_TRUE(Saloon().Object().Child("Finish").IsActive());
}

TEST_F(TownTest, TheLastBuildingEndsTheTrainsServiceForGood) {
    StartWithTown({.BuildingName = "Bank", .StageIndex = 2});
    // The first pass sees the service end on loading, the second sees the same after a restart,
    // with the last building still counted once.
    for (int run = 0; run < 2; ++run) {
        RunFor(1);
        EXPECT_TRUE(BuildingsManager::IsCompleted());
        EXPECT_EQ(Progress("Bank Built"), 1);
        EXPECT_FALSE(The<BuildingsManager>().GetNeededItems());
        EXPECT_FALSE(The<Train>(Thing("town")).Object().IsActive());
        EXPECT_FALSE(The<BuildingStatusOverlay>(Status()).Object().IsActive());
        EXPECT_TRUE(HudShows("10"));
        EXPECT_FALSE(Navigation::CanReach(Hero().Position(), Thing("bank").Position(), 0.1f));
        if (run == 0) Restart();
    }
}

}  // namespace
}  // namespace economy
