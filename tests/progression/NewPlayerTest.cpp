#include <fmt/format.h>

#include "animals/HerdTest.h"
#include "art/ui/Sprites.h"
#include "core/common/Extensions.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "economy/market/MarketController.h"
#include "economy/market/MoneyStack.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/model/ModelBuilder.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/window/OffscreenView.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Bulk.h"
#include "level/player/Player.h"
#include "level/player/PlayerMovement.h"
#include "level/ropes/LetGoButton.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "progression/guides/ClearOfTheHero.h"
#include "progression/guides/HintLine.h"
#include "progression/quests/QuestArrows.h"
#include "progression/quests/QuestTargets.h"
#include "progression/quests/QuestsController.h"
#include "progression/tutorial/TutorialListSO.h"
#include "progression/tutorial/TutorialStepController.h"
#include "progression/tutorial/TutorialViews.h"
#include "scenes/quests/Pointers.h"

namespace progression {
namespace {

/// A player who knows nothing, and only ever goes where the arrow at their feet points.
class NewPlayerTest : public animals::HerdTest {
protected:
    static constexpr float kLongestUnguided = 1.5f;  ///< Seconds; the next step's place may take a moment to appear.

    NewPlayerTest() { guided = true; }

    static std::string Step() {
        const QuestData* step = The<QuestsController>().CurrentQuestData();
        return step ? step->Name : SaveFile::Instance().tutorialStepName();
    }
    static GameObject* Goal() {
        GameObject* goal = The<TutorialDirectionalArrow>().Target();
        if (!goal) goal = The<QuestDirectionalArrow>().Target();
        return goal && goal->IsActive() ? goal : nullptr;
    }

    /// Times the longest stretch in which neither an arrow points anywhere nor the note at the foot of the screen
    /// says anything, leaving the player to guess what to do next.
    class Unguided final : public Component {
    public:
        float longest = 0;
        std::string step;  ///< Where it was.

    private:
        void OnLateFrame() override {
            const bool isGuided = Goal() || !The<HintLine>().Hint().empty() || IsRewardPending();
            _stretch = isGuided ? 0 : _stretch + Time::Delta();
            if (_stretch > longest) std::tie(longest, step) = std::tuple(_stretch, Step());
        }

        float _stretch = 0;
    };

    /// Watches that the arrow beside the hero and every pointer hanging over a place name one and the same place,
    /// wherever both show: a pointer hangs over the hero arrow's goal, at the tip that the goal's kind of place has.
    class OneTarget final : public Component {
    public:
        std::vector<std::string> disagreements;  ///< Each step where they did not, with where either pointed.

    private:
        void OnLateFrame() override {
            const DirectionalArrow* arrow = ShownHeroArrow();
            const GameObject* goal = arrow ? arrow->Target() : nullptr;
            for (const ClearOfTheHero* pointer : Shared<Scenes>().FindAll<ClearOfTheHero>()) {
                const GameObject& shown = pointer->Object();
                // It pulses in and pops away: half grown, it is seen.
                if (!goal || !shown.IsActive() || shown.WorldScale().x < 0.5f) continue;
                const Vec3 place = goal->Position();
                const bool isOver =
                    std::ranges::any_of(std::array{kZero, scenes::kPointerTips.Over(*goal), scenes::kPointerOverPlate},
                                        [&](Vec3 tip) { return IsInRangeXZ(shown.Position(), place + tip, 0.3f); });
                const std::string where = fmt::format(
                    "{}: the arrow leads to {} at {:.1f}, {:.1f}; a pointer "
                    "hangs at {:.1f}, {:.1f}",
                    Step(), goal->Name(), place.x, place.z, shown.Position().x, shown.Position().z);
                if (!isOver && !Contains(disagreements, where)) disagreements.push_back(where);
            }
        }
    };

    /// Whichever arrow beside the hero shows, more than half grown.
    static const DirectionalArrow* ShownHeroArrow() {
        for (const DirectionalArrow* arrow : Shared<Scenes>().FindAll<DirectionalArrow>()) {
            const GameObject& shown = arrow->ArrowTr();
            if (arrow->Target() && shown.IsActive() && shown.LocalScale().x > 0.5f) return arrow;
        }
        return nullptr;
    }

    /// The tutorial done, and the milk sold; `arrange` may go on editing the save.
    void StartAtTheSecondCalf(const Action& arrange = {}) {
        Start([&] {
            SaveFile::Instance().tutorialStepName() = TutorialListSO::kCompletedStep;
            SaveFile::Instance().quest() = "QuestSecondCalf";
            for (const char* bought : {"Lactation House Upgrade", "Market Open Progress"}) SetProgress(bought, 1);
            SetProgress("Cow Manager Upgrade", 2);
            // What the tutorial's calf counted.
            for (const char* done :
                 {"QuestTakePregnantCow", "QuestBringPregnantCow", "QuestTakeCalf", "QuestBringCalf"}) {
                SetProgress(done, 1);
            }
            if (arrange) arrange();
        });
    }

    void FollowTheArrowUntil(const std::string& lastStep) {
        while (Step() != lastStep) {
            const std::string step = Step();
            ASSERT_TRUE(RunUntil([&] { return Goal() || Step() != step; })) << "Nothing points to " << step;
            // A step may lead through several places, such as the hay and the trough before the cow.
            for (int walks = 0; Step() == step; ++walks) {
                ASSERT_LT(walks, 4) << "The arrow keeps moving on at " << step;
                GameObject* goal = Goal();
                ASSERT_TRUE(goal || RunUntil([&] { return Goal() || Step() != step; })) << "Nothing points to " << step;
                if (Step() != step) break;
                goal = Goal();
                WalkTo(*goal, 0.7f);
                ASSERT_TRUE(RunUntil([&] { return Step() != step || Goal() != goal; }))
                    << "Standing there does not finish " << step;
            }
        }
    }
};

TEST_F(NewPlayerTest, TheArrowLeadsToTheFirstSaleWithinThreeMinutesAndSomethingAlwaysShowsTheWay) {
    Start();
    const Unguided& unguided = Hero().Add<Unguided>();
    const OneTarget& pointers = Hero().Add<OneTarget>();
    ASSERT_TRUE(RunUntil([] { return Step() == "RopeCow"; }));
    FollowTheArrowUntil("QuestUpgradeCapacity");
    EXPECT_EQ(SaveFile::Instance().tutorialStepName(), "Completed");
    EXPECT_GT(Progress("MarketOrders"), 0);
    EXPECT_LT(Time::Now(), 180);
    EXPECT_LT(unguided.longest, kLongestUnguided) << "at " << unguided.step;
    EXPECT_THAT(pointers.disagreements, testing::IsEmpty());
}

TEST_F(NewPlayerTest, WhileTheHerdEatsAndWhileTheCalfIsBornSomethingShowsTheWay) {
    StartAtTheSecondCalf();
    const Unguided& unguided = Hero().Add<Unguided>();
    const OneTarget& pointers = Hero().Add<OneTarget>();
    FollowTheArrowUntil("QuestHireMilkmaid");
    EXPECT_LT(unguided.longest, kLongestUnguided) << "at " << unguided.step;
    EXPECT_THAT(pointers.disagreements, testing::IsEmpty());
}

TEST_F(NewPlayerTest, WhileTheFedHerdHasNoneReadyYetTheNoteSaysSo) {
    StartAtTheSecondCalf([] { AddQuietYard().Level = 2; });
    for (int walks = 0; Goal() && walks < 3; ++walks) {  // The hay, then the trough.
        GameObject& goal = *Goal();
        WalkTo(goal, 0.7f);
        ASSERT_TRUE(RunUntil([&] { return Goal() != &goal; }, 10));
    }
    RunFor(2);
    EXPECT_EQ(Goal(), nullptr);
    const std::string& hint = Shared<QuestListSO>().FindQuestData("QuestTakePregnantCow")->Hint;
    EXPECT_NE(hint, "");
    EXPECT_EQ(The<HintLine>().Hint(), hint);
}

TEST_F(NewPlayerTest, WhoeverPushesAlongTheArrowWalksRoundTheFencesAndHouses) {
    // No path finding here: the thumb goes where the arrow points, and straight to the goal once the arrow has gone.
    const auto arrow = [] {
        DirectionalArrow& tutorial = The<TutorialDirectionalArrow>();
        return tutorial.Target() ? &tutorial : static_cast<DirectionalArrow*>(&The<QuestDirectionalArrow>());
    };
    Start();
    ASSERT_TRUE(RunUntil([] { return Step() == "RopeCow"; }));
    while (Step() != "QuestTakeMilk") {
        const std::string step = Step();
        ASSERT_TRUE(RunUntil([&] { return Goal() || Step() != step; })) << "Nothing points to " << step;
        for (float left = 60; Step() == step; left -= tools::Hands::kFrame) {
            ASSERT_GT(left, 0) << "Following the arrow does not finish " << step;
            GameObject* goal = Goal();
            const bool isShown = arrow()->ArrowTr().IsActive() && arrow()->ArrowTr().LocalScale().x > 0.5f;
            const Vec3 toGoal = goal ? Flat(goal->Position() - Hero().Position()) : kZero;
            const Vec3 heading = isShown ? Flat(arrow()->ArrowTr().Forward()) : toGoal;
            // An animal's body stops him at her side.
            const level::Bulk* body = goal ? Shared<level::BulkList>().Of(goal->Position()) : nullptr;
            const bool isAgainst = body && Player().Mover().IsAgainst(*body);
            if (Length(toGoal) < 0.6f || isAgainst || heading == kZero) {
                hands.Lift();
                RunFor(tools::Hands::kFrame);
            } else {
                hands.Push(Normalized(heading));
            }
        }
        hands.Lift();
    }
}

TEST_F(NewPlayerTest, AHintTellsHowToWalkAndLaterHowToEarnWhatIsMissing) {
    Start();
    ASSERT_TRUE(RunUntil([] { return Step() == "RopeCow"; }));
    RunFor(0.5f);
    EXPECT_TRUE(The<HintLine>().Hint().starts_with("Drag anywhere"));

    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("QuestBuildMilkingHouse"));
    RunFor(5);
    EXPECT_EQ(The<HintLine>().Hint(), "");
    Shared<MoneySO>().SetValue(0);
    RunFor(5);
    EXPECT_EQ(The<HintLine>().Hint(), HintLine::Setup().savingUpText);
    RunFor(15);
    EXPECT_EQ(The<HintLine>().Hint(), "") << "it leaves the ground free while the player goes on saving";
}

// Later on the player knows where money comes from. The note on saving up speaks again only when selling and
// collecting what lies at hand would bring what he lacks, and not while he is busy earning it.
TEST_F(NewPlayerTest, TheNoteOnSavingUpWaitsForMoneyLeftLyingAndAPlayerWhoHasStoppedEarning) {
    Start([] {
        SaveFile::Instance().tutorialStepName() = TutorialListSO::kCompletedStep;
        SaveFile::Instance().quest() = "QuestHireMilkmaid";
        for (const char* bought : {"Lactation House Upgrade", "Market Open Progress"}) SetProgress(bought, 1);
        SetProgress(economy::MarketController::FirstOrderProgress, 5);
    });
    SetMoney(0);
    const auto hint = [] { return The<HintLine>().Hint(); };
    level::Warehouse& stall = *The<economy::MarketController>().FindStall(ResourceType::Milk);
    stall.Fill(2, stall.Object());
    RunFor(5);
    EXPECT_EQ(hint(), "") << "two pails of milk are far from paying for a milkmaid";
    RunFor(40);
    EXPECT_EQ(hint(), "") << "and waiting does not change that";

    economy::MoneyStack& takings = The<economy::MoneyStack>();
    takings.Add(60, 3, takings.Object());
    level::BackpackController& stack = The<level::Player>().Backpack();
    for (int trip = 0; trip < 5; ++trip) {
        stack.AddItem(ResourceType::Milk, 1);
        RunFor(10);
        EXPECT_EQ(hint(), "") << "he is busy carrying milk";
    }
    RunFor(25);
    EXPECT_EQ(hint(), HintLine::Setup().savingUpText) << "the money for the milkmaid has long waited at the market";
    stack.AddItem(ResourceType::Milk, 1);
    RunFor(1);
    EXPECT_EQ(hint(), "") << "he has set to work";
    RunFor(40);
    EXPECT_EQ(hint(), "") << "having been told once, he is given longer";
    RunFor(25);
    EXPECT_EQ(hint(), HintLine::Setup().savingUpText);
    WalkTo(takings.Object());
    RunFor(1);
    EXPECT_EQ(hint(), "");
}

// A house between the eye and the arrow at the hero's feet leaves the arrow showing through it, faintly.
TEST_F(NewPlayerTest, TheArrowShowsThroughAHouseThatHidesIt) {
    constexpr Color kWall = Rgb(0x0000FF);
    Start();
    GameObject& arrow = The<TutorialDirectionalArrow>().ArrowTr();
    ASSERT_TRUE(RunUntil([&] { return arrow.IsActive() && arrow.LocalScale().x > 0.99f; }, 5));
    // His own outline behind the house would tint it too.
    for (Silhouette* own : Hero().FindAllInChildren<Silhouette>()) own->SetEnabled(false);
    OffscreenView view({540, 960});
    const auto colorOfArrow = [&] {
        RunFor(2 * tools::Hands::kFrame);
        const Vec3 pixel = Camera::Main().WorldToScreen(arrow.Position() + arrow.Forward() * 0.1f);
        const Bitmap picture = view.Capture();
        return picture.At(int(pixel.x), picture.height - 1 - int(pixel.y));
    };
    const Color8 open = colorOfArrow();
    EXPECT_GT(open.r, 200);
    EXPECT_LT(open.b, 100);

    const Vec3 eye = Camera::Main().Position();
    GameObject& wall = Hero().SceneRoot().AddChild("Wall of a house", Lerp(arrow.Position(), eye, 0.3f));
    wall.LookAt(eye);
    AddModel(wall, BuildModel("Wall",
                              [&](ModelBuilder& m) {
                                  m.Box(kWall, {4, 4, 0.3f}, At(), 0);
                              }))
        .SetMaterial({.unlit = true});
    const Color8 hidden = colorOfArrow();
    EXPECT_GT(hidden.b, 100) << "The wall stands in front of it";
    EXPECT_GT(hidden.r, 60) << "and it shows through";
}

/// A ranch's player short of money for a purchase, with the market open.
struct SavingUp {
    int level;
    const char* quest;
    std::vector<const char*> bought;
    const char* lead;    ///< The key of the arrow's first stop while nothing is left to sell.
    ResourceType goods;  ///< What the market buys first.
    const char* hint;
};

void PrintTo(const SavingUp& ranch, std::ostream* out) {
    *out << ranch.quest;
}

class SavingUpTest : public NewPlayerTest, public testing::WithParamInterface<SavingUp> {};

// With nothing left to sell, as after a thief got away with the last wool, the player is not sent to the market: the
// arrow leads to where the next goods come from, and the note says why. Once goods wait at the market again, the note
// sends him there.
TEST_P(SavingUpTest, WithNothingToSellThePlayerIsLedToWhatMakesMoreGoods) {
    const SavingUp& ranch = GetParam();
    Start([&] {
        SaveFile& save = SaveFile::Instance();
        save.level = ranch.level;
        save.CreateCachedLevelData();
        save.isNewLevelLoadingFirstTime() = false;
        save.tutorialStepName() = TutorialListSO::kCompletedStep;
        save.quest() = ranch.quest;
        for (const char* key : ranch.bought) SetProgress(key, 1);
    });
    const OneTarget& pointers = Hero().Add<OneTarget>();
    SetMoney(0);
    RunFor(5);
    const QuestDirectionalArrow& arrow = The<QuestDirectionalArrow>();
    EXPECT_EQ(The<HintLine>().Hint(), ranch.hint);
    ASSERT_NE(Shared<QuestTargets>().TargetOf(ranch.lead, 1), nullptr);
    EXPECT_EQ(arrow.Target(), Shared<QuestTargets>().TargetOf(ranch.lead, 1));
    EXPECT_TRUE(The<QuestMarker>().Object().Child("Tip").Child("Pointer").IsActive()) << "over the lead, as the arrow";
    EXPECT_THAT(pointers.disagreements, testing::IsEmpty()) << "none stays over the plate saved up for";

    level::Warehouse& stall = *The<economy::MarketController>().FindStall(ranch.goods);
    stall.Fill(2, stall.Object());
    RunFor(1);
    EXPECT_EQ(The<HintLine>().Hint(), HintLine::Setup().savingUpText);
    EXPECT_EQ(arrow.Target(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    EachRanch, SavingUpTest,
    testing::Values(SavingUp{0,
                             "QuestHireMilkmaid",
                             {"Lactation House Upgrade", "Market Open Progress"},
                             "QuestTakeHay",
                             ResourceType::Milk,
                             "Nothing is left to sell. Fed cows give milk for the market"},
                    SavingUp{1,
                             "QuestHireMidwife",
                             {"Shearing House Upgrade", "Market Open Progress", "Death House Upgrade"},
                             "QuestTakeHay",
                             ResourceType::Wool,
                             "Nothing is left to sell. Fed sheep grow wool for the market"},
                    SavingUp{2,
                             "QuestHirePlowman",
                             {"CornGarden Upgrade", "Corn Factory Upgrade", "Market Open Progress"},
                             "QuestHarvest",
                             ResourceType::Corn,
                             "Nothing is left to sell. The fields grow corn for the market"}),
    [](const testing::TestParamInfo<SavingUp>& info) { return std::string(info.param.quest); });

TEST_F(NewPlayerTest, WhenTheTicketsFirstAppearTheNoteSaysWhatTheyAreForOnce) {
    Start([] {
        SaveFile::Instance().tutorialStepName() = TutorialListSO::kCompletedStep;
        SaveFile::Instance().quest() = QuestListSO::kCompleted;
    });
    RunFor(1);
    EXPECT_EQ(The<HintLine>().Hint(), "");
    Shared<RvTicketsSO>().Add(2);
    RunFor(1);
    EXPECT_EQ(The<HintLine>().Hint(), HintLine::Setup().ticketsText);
    RunFor(10);
    EXPECT_EQ(The<HintLine>().Hint(), "");

    Restart();
    Shared<RvTicketsSO>().Add(1);
    RunFor(1);
    EXPECT_EQ(The<HintLine>().Hint(), "");
}

TEST_F(NewPlayerTest, TheArrowOfADeliveryLeadsToTheLoadFirst) {
    Start();
    QuestData feeding{.Condition = "QuestFeedCows", .FetchCondition = "QuestTakeHay", .Load = ResourceType::Hay};
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("TakeCowHay"));
    ASSERT_NE(feeding.NextStop(), feeding.Target());
    WalkTo(*feeding.NextStop(), 0.7f);
    EXPECT_TRUE(RunUntil([&] { return feeding.NextStop() == feeding.Target(); }));
}

TEST_F(NewPlayerTest, WhileTheRopeHoldsACowTheStepDoesNotAskForTheArrowLeadsHerHomeFirst) {
    StartAtTheSecondCalf([] {
        AddQuietYard().Level = 2;
        AddAnimal<animals::LactationState>();
        AddAnimal<animals::PregnantState>();
    });
    animals::BaseAnimal& milker = *Cows().AnimalsIn<animals::LactationState>().at(0);
    animals::BaseAnimal& mother = *Cows().AnimalsIn<animals::PregnantState>().at(0);
    ASSERT_NO_FATAL_FAILURE(Rope(milker));
    ASSERT_EQ(Step(), "QuestTakePregnantCow");
    EXPECT_EQ(Goal(), &Thing("milk1").Child("Entrance")) << "his rope is full, so standing by her would do nothing";

    WalkTo(*Goal());
    EXPECT_TRUE(RunUntil([&] { return Goal() == &mother.Object(); }));
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("QuestTakeCalf"));
}

TEST_F(NewPlayerTest, WhenTheCowsHaveGrownHungryTheArrowLeadsToTheirHayBeforeTheMilking) {
    Start();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("QuestBuildMilkingHouse"));
    RunFor(200);  // A slow builder: the hay of the tutorial has long been eaten.
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("QuestBringMilkCow"));
}

TEST_F(NewPlayerTest, ARestartAtAnyStepLeavesTheArrowOnSomethingThatCanBeDone) {
    Start();
    for (const char* step : {"BringCow", "TakeCalf", "BringCalf", "FeedCalf", "QuestBringMilkCow"}) {
        ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil(step));
        Restart();
        RunFor(0.5f);
    }
    FollowTheArrowUntil("QuestBuildMarket");
    EXPECT_EQ(Progress("QuestTakeCalf"), 1) << "the calf that the restart dropped counts as taken once";
}

TEST_F(NewPlayerTest, AnAnimalDroppedOnItsWayIsFetchedAgainAndItsStepIsNoLongerTicked) {
    StartAtTheSecondCalf();
    const std::pair<const char*, bool> drops[] = {
        {"QuestBringPregnantCow", true}, {"QuestBringPregnantCow", false}, {"QuestBringCalf", true}};
    for (const auto& [step, restarts] : drops) {
        ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil(step));
        if (restarts) {
            Restart();
        } else {
            Tap(The<level::LetGoButton>().Object().Get<Button>());
            WalkTo(Hero().Position() + Vec3(0, 0, -1.5f));  // She is not roped again by whoever stays beside her.
        }
        RunFor(0.5f);
        const std::string how = fmt::format("after {} at {}", restarts ? "a restart" : "letting go", step);
        const Quest& quest = *The<QuestsController>().CurrentQuest();
        EXPECT_EQ(Step(), quest.SubQuests[quest.GetSubIndex(step) - 1].Name) << how;
        EXPECT_EQ(quest.GetCheckmarks().met, quest.GetSubIndex(Step())) << how;
    }
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("QuestFeedCalf"));
}

TEST_F(NewPlayerTest, LettingGoTakesBackOnlyTheStepThatLeadsTheAnimalOnTheRope) {
    Start();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("BringCow"));
    const auto heard = std::make_shared<std::vector<std::pair<std::string, float>>>();
    Shared<Audio>().OnStarted.Subscribe(
        this, [heard](const Playback& playback) { heard->emplace_back(playback.clip->name, playback.pitch); });
    Tap(The<level::LetGoButton>().Object().Get<Button>());
    WalkTo(Hero().Position() + Vec3(0, 0, -1.5f));  // She is not roped again by whoever stays beside her.
    RunFor(0.5f);
    EXPECT_EQ(Step(), "RopeCow");
    EXPECT_THAT(*heard, testing::Contains(testing::Pair("Swish", testing::Lt(1)))) << "the rope slips off her";

    // On his way to the calf with its hay he ropes a cow and lets her go: he still carries the hay.
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("FeedCalf"));
    Shared<PlayerLetGoEvent>().Invoke();
    RunFor(0.5f);
    EXPECT_EQ(Step(), "FeedCalf");
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("FeedCows"));
}

TEST_F(NewPlayerTest, AStepThatARestartAsksForAgainIsReportedOnlyTheFirstTime) {
    Start();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("BringCow"));
    Restart();  // The cow is let go, and she is roped again before she is led.
    RunFor(0.5f);
    ASSERT_EQ(Step(), "RopeCow");
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("TakeCalf"));
    RunFor(2);

    const auto count = [](std::string_view event, std::string_view step) {
        const auto& sent = platform::Installed<platform::OfflineCustomAnalytics>().sent.All();
        return std::ranges::count_if(sent, [&](const platform::SentReport& report) {
            const std::string* name = report.parameters.Find("Name");
            return report.name == event && name && *name == step;
        });
    };
    EXPECT_EQ(count("Tutor_finished", "RopeCow"), 0);
    EXPECT_EQ(count("Tutor_started", "BringCow"), 0);
    EXPECT_EQ(count("Tutor_finished", "BringCow"), 1);
    EXPECT_EQ(count("Tutor_started", "TakeCalf"), 1);
}

// Seen from above, a pointer too low over an animal dips its tip into the bubble above her as it bobs.
TEST_F(NewPlayerTest, APointerOverAnAnimalBobsClearOfTheBubbleAboveHer) {
    const auto expectClear = [&](const GameObject& pointer) {
        ASSERT_TRUE(RunUntil([&] { return pointer.IsActive(); }));
        const animals::BaseAnimal& animal = The<animals::BaseAnimal>();
        const Image* bubble = nullptr;
        for (const Image* image : animal.Object().FindAllInChildren<Image>()) {
            if (image->Sprite() == art::sprites::RoundBubble() && image->IsActiveAndEnabled()) bubble = image;
        }
        ASSERT_NE(bubble, nullptr);
        for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
            Shared<Input>().SetScreenSize(screen);
            for (float bobbed = 0; bobbed < 1.2f; bobbed += 0.05f) {
                RunFor(0.05f);
                const float tip = Camera::Main().WorldToScreen(pointer.Position()).y;
                const float top = bubble->Object().Get<UiRect>().ScreenPoint(anchor::kTopRight).y;
                ASSERT_GT(tip, top) << fmt::format("at {}x{}", screen.x, screen.y);
            }
        }
    };
    Start();
    ASSERT_EQ(Step(), "RopeCow");
    expectClear(*Shared<TutorialListSO>().Listeners["RopeCow"]->Pointer());
}

TEST_F(NewPlayerTest, APointerOverAPlaceKeepsOutOfTheFaceOfTheHeroStandingThere) {
    Start();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowUntil("TakeCalfHay"));
    const Handle<GameObject> pointer = Shared<TutorialListSO>().Listeners["TakeCalfHay"]->Pointer();
    ASSERT_TRUE(RunUntil([&] { return pointer->IsActive(); }));
    const ModelRenderer& model = The<ModelRenderer>(*pointer);
    EXPECT_TRUE(model.IsEnabled()) << "seen from afar";

    const Vec3 place = WithY(pointer->Position(), 0);
    WalkTo(place);
    EXPECT_FALSE(model.IsEnabled()) << "sticking into his hat";
    WalkTo(place + Vec3(0, 0, -4));
    EXPECT_TRUE(model.IsEnabled()) << "once he has walked off";
}

}  // namespace
}  // namespace progression
