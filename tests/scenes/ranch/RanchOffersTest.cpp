#include "ads/offers/DefaultRv.h"
#include "ads/offers/HudGauges.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/feeders/Feeder.h"
#include "economy/market/MarketController.h"
#include "economy/town/BuildingsManager.h"
#include "level/flow/LevelLoader.h"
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
    });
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
