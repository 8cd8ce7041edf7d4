/*
 * Checks how a building is sold step by step on an activation plate, and how progress reports
 * unlock, show and outline things. The plate tests enter prices and conditions in the shared
 * tuning lists, build a barn from them, then put money in the purse and the hero on the plate, and
 * read the bar, the purse and the module. The progress tests need no plate: they report or call
 * progress directly and watch the components that listen for it.
 */
#include "core/popups/UpgradeWatcher.h"
#include "core/tuning/ProgressLists.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ModelRenderer.h"
#include "level/BareYardTest.h"
#include "level/money/MoneyItem.h"
#include "level/plates/AmountCounter.h"
#include "level/progress/ProgressReactors.h"
#include "progression/quests/QuestTargets.h"
#include "progression/tutorial/TutorialManualActivator.h"
#include "scenes/level/GroundCards.h"
#include "scenes/level/ProgressCallers.h"
#include "scenes/level/Purchases.h"

namespace scenes {
namespace {

using level::ReportProgress;

/// Sells a barn by Texas's lists, in which the test enters its prices and conditions.
class PlateTest : public BareYardTest {
protected:
    // Takes one price and one condition for each step. The lists are written before the purchase
    // is built from them. Empty costs leave the price list as it is, whereas the unlock list is
    // replaced on each call. Calling it again after a reload points both handles at the new
    // objects.
    void NewBarn(std::vector<int> costs, std::vector<UpgradeData> conditions = {}) {
        const TuningAssets& texas = Shared<Tuning>().Ranch("texas");
        if (!costs.empty()) texas.Get<PriceListSO>().Items = {.Main = {{"Barn", costs}}};
        texas.Get<UnlockListSO>().List = {.Main = {{"Barn", conditions}}};
        Instantiate([this](GameObject& self) {
            Ranch ranch("texas", self, noPrefabs);
            // Made before the purchase, which is given it as the object to show once the first
            // step is bought.
            built = self.AddChild("Built");
            module = AddPurchase(self, ContentNode::Parse("{key: Barn}", "entry"), ranch, {.showOnUnlock = {built}});
        });
    }

    static MoneySO& Purse() { return Shared<MoneySO>(); }
    // The plate and its bar are found by child name, so renaming either child breaks these
    // helpers.
    GameObject& Tag() const { return module->Object().Child("Activation plate"); }
    Image& Bar() const { return Tag().Child("Fill").Get<Image>(); }

    PrefabCatalogue noPrefabs;
    Handle<GameObject> built;
    Handle<level::UpgradeModule> module;
};

TEST_F(PlateTest, TheExactPriceFliesTheCoinsThenPaysAndBuilds) {
    NewBarn({35});
    Purse().SetValue(35);
    // One list for three sources, so that their order can be checked as well: the plate first,
    // then the progress key, then the module's own signal.
    std::vector<std::string> heard;
    module->Plate()->OnUpgraded.Subscribe(this, [&] { heard.emplace_back("plate"); });
    module->OnUnlocked.Subscribe(this, [&] { heard.emplace_back("last"); });
    Shared<ProgressEvent>().Subscribe(this, [&](const std::string& key) { heard.push_back(key); });
    EXPECT_TRUE(Shown("35"));
    EXPECT_EQ(Shared<progression::QuestTargets>().TargetOf("Barn", 1), &module->Plate()->Object());

    // Stops while the coins are in the air: the purse still holds all 35 and nothing is built.
    // Payment and building come only after the flight.
    StandAt(kZero, 1.2f);
    EXPECT_TRUE(Find<level::MoneyItem>());
    EXPECT_EQ(Purse().Value(), 35);
    EXPECT_FALSE(built->IsActive());

    RunFor(5);
    EXPECT_EQ(Purse().Value(), 0);
    EXPECT_TRUE(built->IsActive());
    EXPECT_FALSE(Tag().IsActive());
    EXPECT_FALSE(Find<level::MoneyItem>());
    EXPECT_FALSE(UpgradeWatcher::IsBlocked());
    EXPECT_THAT(heard, testing::ElementsAre("plate", "Barn", "last"));
}

TEST_F(PlateTest, TheHeroIsOnTheCardAsSoonAsTheMiddleOfHisRingIsOnWhatIsDrawn) {
    constexpr float kEdge = kPlateSize / 2;
    // Straight off an edge the limit is kHeroReach, tried 0.1 to either side. Off a corner the
    // straight distance counts: 0.3 past both edges is about 0.42 away and starts the fill, 0.6
    // past both is about 0.85 and does not.
    const struct {
        Vec3 at;
        bool starts;
    } spots[] = {{{0, 0, 0}, true},
                 {{kEdge, 0, 0}, true},
                 {{0, 0, -kEdge - kHeroReach + 0.1f}, true},
                 {{-kEdge - kHeroReach + 0.1f, 0, 0}, true},
                 {{kEdge + 0.3f, 0, kEdge + 0.3f}, true},
                 {{kEdge + kHeroReach + 0.1f, 0, 0}, false},
                 {{0, 0, kEdge + kHeroReach + 0.1f}, false},
                 {{kEdge + 0.6f, 0, kEdge + 0.6f}, false}};
    NewBarn({35});
    Purse().SetValue(35);
    const auto& plate = Tag().Get<level::ActivationPlate>();
    for (const auto& spot : spots) {
        SCOPED_TRACE(testing::Message() << "at " << spot.at.x << ", " << spot.at.z);
        // Long enough for the bar to start but too short to buy, so the same unsold plate serves
        // for all the spots.
        StandAt(spot.at, 0.3f);
        EXPECT_EQ(plate.IsIn(), spot.starts);
        EXPECT_EQ(Bar().FillAmount() > 0, spot.starts);
        // Time away lets the bar empty. What remained of it would look like a start at the next
        // spot.
        StandAt(kAway, 1);
    }
    EXPECT_FALSE(module->HasUnlocked());
}

TEST_F(PlateTest, TooLittleMoneyFillsRedToItsShareAndShakes) {
    NewBarn({200});
    Purse().SetValue(150);
    GameObject& sign = Tag().FindInChildren<Canvas>()->Object();
    // Taken before the hero arrives, because the sign is moved by the shaking and has to come back
    // to exactly this place.
    const Vec3 rest = sign.Position();

    StandAt(kZero, 0.08f);
    EXPECT_NE(sign.Position(), rest);
    RunFor(4);
    EXPECT_EQ(sign.Position(), rest);
    // The bar stops at the share that the purse covers, 150 / 200 = 0.75, and nothing is bought.
    EXPECT_FLOAT_EQ(Bar().FillAmount(), 0.75f);
    EXPECT_GT(Bar().Tint().r, Bar().Tint().g);
    EXPECT_FALSE(module->HasUnlocked());
}

TEST_F(PlateTest, ATouchFreezesTheFillAndEachVisitBuysOneStep) {
    NewBarn({10, 20, 30});
    Purse().SetValue(100);
    StandAt(kZero, 0.4f);
    Shared<Input>().SetKeyAxis({1, 0});
    // One frame lets the plate notice the touch before the level is noted, since the bar then has
    // to stay at exactly that value for two seconds.
    RunFrames(1);
    const float frozen = Bar().FillAmount();
    RunFor(2);
    EXPECT_GT(frozen, 0);
    EXPECT_EQ(Bar().FillAmount(), frozen);
    Shared<Input>().SetKeyAxis({0, 0});

    for (int bought = 1; bought <= 3; ++bought) {
        // Seven seconds are more than one step needs, yet only one is bought, as the next one
        // waits until he has left and come back. The three steps cost 10 + 20 + 30 = 60, which
        // leaves 40 of the 100.
        StandAt(kZero, 7);
        EXPECT_EQ(module->GetProgress(), bought);
        StandAt(kAway, 0.5f);
    }
    EXPECT_EQ(Purse().Value(), 40);
    EXPECT_FALSE(Tag().IsActive());
}

TEST_F(PlateTest, EachStepWaitsForItsConditionAndAppearsUnderTheCamera) {
    // The first step needs one report of Well and the second needs two, so the plate hides again
    // between the steps.
    NewBarn({10, 20}, {{"Well"}, {"Well", 2}});
    EXPECT_FALSE(Tag().IsActive());
    ReportProgress("Well");
    // At this moment the camera is already on its way to the place while the plate is still
    // hidden. The plate is there once the camera has gone back.
    RunFor(0.3f);
    EXPECT_TRUE(VirtualCamera::Live());
    EXPECT_FALSE(Tag().IsActive());
    RunFor(2);
    EXPECT_FALSE(VirtualCamera::Live());
    EXPECT_TRUE(Tag().IsActive());

    // Buys the first step without the hero or the purse, since only the wait for the second
    // condition matters here.
    module->Unlock();
    RunFor(3);
    EXPECT_FALSE(Tag().IsActive());
    ReportProgress("Well");
    RunFor(3);
    EXPECT_TRUE(Shown("20"));

    Reload();
    // The same lists after a reload: the bought step and the two reports come from the save, so
    // the barn stands and the second price shows at once.
    NewBarn({10, 20}, {{"Well"}, {"Well", 2}});
    EXPECT_TRUE(built->IsActive());
    EXPECT_TRUE(Shown("20"));
}

TEST_F(PlateTest, AKeyWithoutAPriceHasNothingToSell) {
    NewBarn({});
    Purse().SetValue(100);
    StandAt(kZero, 1);
    // Standing on the spot has done nothing, and asking the plate directly must not sell anything
    // either, even with money in the purse.
    module->Plate()->TryUpgrade();
    RunFor(3);
    EXPECT_FALSE(module->HaveNextUpgrade());
    EXPECT_FALSE(module->HasUnlocked());
    EXPECT_FALSE(Tag().IsActive());
}

using ProgressTest = BareYardTest;

TEST_F(ProgressTest, ACallerCountsOnceItsConditionsHoldAndReactorsFollow) {
    const auto entry = ContentNode::Parse("{report: {progress: B, after: [{progress: A, level: 2}]}}", "entry");
    const auto caller = AddProgressCaller(NewObject(), entry, "report");
    GameObject& late = NewObject().Add<level::EnableOnProgress>("B").Object();

    // A is at 1 and the condition asks for 2, so this call is lost. It is not made up for later:
    // the two calls after the next report bring B to 2, not 3.
    ReportProgress("A");
    caller->Call();
    EXPECT_FALSE(late.IsActive());

    ReportProgress("A");
    caller->Call();
    caller->Call();
    EXPECT_EQ(caller->GetProgress(), 2);
    EXPECT_TRUE(late.IsActive());
    // A reactor added after B was reached is active from the start, without waiting for another
    // report.
    EXPECT_TRUE(NewObject().Add<level::EnableOnProgress>("B").Object().IsActive());
}

TEST_F(ProgressTest, AnOutlineInvitesOnceAndEndsWhenItsCallerIsCalled) {
    GameObject& gate = NewObject();
    auto& caller = gate.Add<level::SimpleProgressCaller>({.progress = "Gate"});
    Outliner& rim = gate.Add<Outliner>();
    // Switched off first, so that finding it on later can only be the outliner's doing.
    rim.SetEnabled(false);
    auto& outliner = gate.Add<level::ProgressOutliner>({.outlinables = {rim}});

    outliner.EnableOutlineIfCondition(caller);
    RunFor(0.2f);
    EXPECT_TRUE(rim.IsEnabled());
    caller.Call();
    EXPECT_FALSE(rim.IsEnabled());
    // Gate has been counted by now, so a second invitation leaves the outline off.
    outliner.EnableOutlineIfCondition(caller);
    EXPECT_FALSE(rim.IsEnabled());
}

TEST_F(ProgressTest, ATutorialCounterWaitsForItsStepAndItsAmount) {
    std::vector<std::string> begun;
    Shared<TutorialStepManualActivateEvent>().Subscribe(this, [&](const std::string& step) { begun.push_back(step); });
    auto& activator = NewObject().Add<progression::TutorialManualActivator>({.stepName = "Rear"});
    NewObject()
        .Add<level::AmountCounter>({.manualActivator = &activator, .stepName = "Rear", .amount = 2})
        .SetAmount(2);
    // The amount of 2 is already reached, but the tutorial is not at this step, so nothing begins.
    RunFrames(2);
    EXPECT_TRUE(begun.empty());

    // The save names the step before the event announces it, so that a listener that looks there
    // finds the new step. The step then begins exactly once.
    Save().tutorialStepName() = "Rear";
    Save().tutorialCounter() = 0;
    Shared<TutorialStepChangedEvent>().Invoke("Rear");
    RunFrames(2);
    EXPECT_THAT(begun, testing::ElementsAre("Rear"));
}

}  // namespace
}  // namespace scenes
