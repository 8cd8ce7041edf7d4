#include <map>
#include <set>

#include "ads/offers/DefaultRv.h"
#include "ads/offers/HudGauges.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/birds/BirdIncubator.h"
#include "animals/birds/BirdsManager.h"
#include "animals/feeders/Feeder.h"
#include "core/save/SaveFile.h"
#include "economy/market/MarketController.h"
#include "economy/town/BuildingsManager.h"
#include "level/flow/LevelLoader.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/quests/Quest.h"
#include "rewarded/birds/MaxBirdsSpawner.h"
#include "rewarded/boosts/EndlessStack.h"
#include "rewarded/construction/ConstructionResources.h"
#include "rewarded/feeders/FeederWorkers.h"
#include "rewarded/marketer/Marketer.h"
#include "rewarded/sheriff/Sheriff.h"
#include "scenes/ranch/RanchTest.h"
#include "units/bandits/BanditsSpawner.h"

namespace scenes {
namespace {

template <class T>
int CountOf() {
    return Count(Shared<Scenes>().FindAll<T>());
}

int HudOffersOf(RewardedType type) {
    const auto controllers = Shared<Scenes>().FindAll<ads::DefaultRvController>();
    return int(std::ranges::count_if(controllers, [type](const auto* offer) { return offer->Type() == type; }));
}

TEST_P(RanchTest, EveryRanchHasTheHudOffersAndTheHandsThatWhatItRaisesCallsFor) {
    ForThisRanch([](const TuningAssets&) {
        EXPECT_EQ(HudOffersOf(RewardedType::ProductivityBoost), 1);
        EXPECT_EQ(HudOffersOf(RewardedType::FeedAll), 1);
        EXPECT_EQ(CountOf<rewarded::EndlessStackController>(), 1);
        EXPECT_EQ(CountOf<ads::HudGauge>(), 2) << "The food and the storage gauges";
        // The hands, where their work is.
        EXPECT_EQ(CountOf<rewarded::MarketerSpot>(), CountOf<economy::MarketController>());
        EXPECT_EQ(CountOf<rewarded::FeederSpot>(),
                  CountOf<animals::Feeder>() + CountOf<animals::BirdFeeder>() > 0 ? 1 : 0);
        EXPECT_EQ(CountOf<rewarded::Sheriff>(), CountOf<units::BanditsSpawner>());
        EXPECT_EQ(CountOf<rewarded::ConstructionResourcesManager>(), CountOf<economy::BuildingsManager>());
        EXPECT_EQ(CountOf<rewarded::MaxBirdsSpawner>(), CountOf<animals::BirdsManager>()) << "A spawner by each yard";
    });
}

/// The keys that a yard's young earn: an egg hatched in one of its incubators, its chicks fed. A quest step that waits
/// for one of them cannot be done while the yard is full, since an incubator takes no egg into a full yard.
std::set<std::string> KeysOfTheYoung(const animals::BirdsManager& yard) {
    std::set<std::string> keys;
    const auto add = [&keys](const GameObject& place) {
        for (const auto* caller : place.FindAllInChildren<level::SimpleProgressCaller>())
            keys.insert(caller->Progress());
    };
    for (const Handle<GameObject>& building : yard.Buildings()) {
        // The incubator's report stands beside what is bought, by the place where its egg is taken out.
        if (building->Find<animals::BirdIncubator>()) add(*building->Parent());
    }
    add(yard.GetFeeder().Object());
    return keys;
}

/// A step of the quest line that waits for the young of a spawner's yard, and the save just before it.
struct WaitForTheYoung {
    std::string spawner;  ///< Its path.
    std::string step;
    std::string quest;
    std::map<std::string, int> done;  ///< Every earlier step's key at its level.
};

std::vector<WaitForTheYoung> WaitsForTheYoung() {
    std::vector<std::pair<std::string, std::set<std::string>>> spawners;
    for (const auto* spawner : Shared<Scenes>().FindAll<rewarded::MaxBirdsSpawner>()) {
        spawners.emplace_back(spawner->Object().Path(), KeysOfTheYoung(spawner->Yard()));
    }
    std::vector<WaitForTheYoung> waits;
    std::map<std::string, int> done;
    for (const progression::Quest& quest : Shared<progression::QuestListSO>().Active()) {
        for (const progression::QuestData& step : quest.Steps()) {
            for (const auto& [spawner, keys] : spawners) {
                if (keys.contains(step.Condition)) waits.push_back({spawner, step.Condition, quest.Name(), done});
            }
            int& level = done[step.Condition];
            level = std::max(level, step.Level);
        }
    }
    return waits;
}

/// The ranch is opened as it stands when the step comes up, with every earlier step done. Keys only grow, and so does a
/// yard's room, so a spawner offered at any earlier moment of the line is offered then as well.
TEST_P(RanchTest, NoBirdSpawnerIsOfferedWhileAQuestStepWaitsForTheYoungOfItsYard) {
    std::vector<WaitForTheYoung> waits;
    ForThisRanch([&](const TuningAssets&) { waits = WaitsForTheYoung(); });
    for (const WaitForTheYoung& wait : waits) {
        SCOPED_TRACE(wait.quest + ", step " + wait.step);
        const auto arrange = [&wait] {
            SaveFile::Instance().quest() = wait.quest;
            for (const auto& [key, level] : wait.done) SetProgress(key, level);
        };
        ForRanch(
            GetParam(),
            [&](const TuningAssets&) {
                RunFor(2);
                const auto spawners = Shared<Scenes>().FindAll<rewarded::MaxBirdsSpawner>();
                const auto spawner =
                    std::ranges::find(spawners, wait.spawner, [](const auto* found) { return found->Object().Path(); });
                ASSERT_NE(spawner, spawners.end()) << wait.spawner;
                // Filled now, the yard would take no egg, and the step could not be done until birds are taken out.
                EXPECT_FALSE((*spawner)->IsShown())
                    << wait.spawner << " is offered, " << (*spawner)->SpawnAmount() << " birds short";
            },
            arrange);
    }
}

/// Where the ranch's HUD offers and building piles find their settings, which outlive the ranch.
std::vector<const void*> KeptSettings() {
    std::vector<const void*> kept;
    for (const auto* offer : Shared<Scenes>().FindAll<ads::DefaultRvController>()) kept.push_back(&offer->Settings());
    for (const auto* piles : Shared<Scenes>().FindAll<rewarded::ConstructionResourcesManager>()) {
        kept.push_back(&piles->Settings());
    }
    std::ranges::sort(kept);
    return kept;
}

TEST_P(RanchTest, ComingBackToARanchAddsNothingToTheSettingsKeptForItsOffers) {
    ForThisRanch([this](const TuningAssets&) {
        const std::vector<const void*> first = KeptSettings();
        ASSERT_FALSE(first.empty());
        for (const int visit : {2, 3}) {
            Shared<level::LevelLoaderRefSO>().Instance()->LoadNextScene();
            WaitForRanch();
            EXPECT_EQ(KeptSettings(), first) << "visit " << visit << " read its own";
        }
    });
}

}  // namespace
}  // namespace scenes
