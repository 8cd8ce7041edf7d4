#include "rewarded/boosts/ProductivityBoost.h"

#include <fstream>

#include "ads/offers/RewardedPanel.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "economy/factories/BaseConverter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/flow/LevelLoader.h"
#include "platform/desktop/DesktopAdverts.h"
#include "support/GameTest.h"

namespace rewarded {
namespace {

constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;
constexpr RewardedType kType = RewardedType::ProductivityBoost;

class ProductivityBoostTest : public support::GameTest {
protected:
    static float& Clock() { return SaveFile::Instance().adsTimeOnLevel(); }
    static ads::RewardedPanel& Panel() { return The<ads::RewardedPanel>(); }
    static ads::DefaultRvView& Card() { return Panel().GetViewByType<ads::DefaultRvView>(kType); }
    static ads::ActiveRvView& Timer() { return Panel().GetActiveView(kType); }
    static core::DefaultRvSaveData& Saved() { return *SaveFile::Instance().defaultRvSaveData().At(kType); }
    static std::string CardTimer() {
        const auto texts = Card().Object().FindAllInChildren<Text>();
        return texts.empty() ? "" : texts.front()->String();
    }
    /// Lets the clock reach `at` and the HUD catch up.
    void ClockTo(float at) {
        Clock() = at;
        RunFor(0.2f);
    }
    void TakeOffer() {
        Tap(Card().RvButton());
        RunFor(0.3f);
        ads::RewardedOfferView& offer = Panel().RewardedOfferView();
        ASSERT_TRUE(offer.IsOpened());
        Tap(offer.Window().AcceptButton());
        RunFor(kWholeAdvert + 0.5f);
    }
};

TEST_F(ProductivityBoostTest, AnOfferComesAndGoesByItsStepsAndStandsStillBehindTheUpgrades) {
    Start();
    ProductivityBoostSettings& settings = *FindShared<ProductivityBoostLoadable>()->Level(1);
    settings.rv.appearances = {{.ShowDelay = 30, .ShowDuration = 20}, {.ShowDelay = 90, .ShowDuration = 40}};
    Saved().ChangeStateTime = 30;
    ClockTo(29.5f);
    EXPECT_FALSE(Card().Visible());
    ClockTo(30);
    ASSERT_TRUE(Card().Visible());

    // Behind the upgrades the card is out of sight and the advert clock stands, and so does its time on offer.
    ClockTo(40);
    const std::string left = CardTimer();
    Shared<PlayerStartedUpgradeEvent>().Invoke();
    RunFor(2);
    EXPECT_FALSE(Card().Visible());
    Shared<PlayerStoppedUpgradeEvent>().Invoke();
    RunFor(0.2f);
    EXPECT_TRUE(Card().Visible());
    EXPECT_EQ(CardTimer(), left);
    EXPECT_EQ(left, "00:10");

    // Untaken, it goes at the end of its time, and the next step waits its own delay from there; the last repeats.
    for (const auto& [shows, hides] : {std::pair(30.f, 50.f), {140.f, 180.f}, {270.f, 310.f}}) {
        if (shows > 30) {
            ClockTo(shows - 0.5f);
            EXPECT_FALSE(Card().Visible()) << shows;
            ClockTo(shows);
            EXPECT_TRUE(Card().Visible()) << shows;
        }
        ClockTo(hides - 0.5f);
        EXPECT_TRUE(Card().Visible()) << hides;
        ClockTo(hides);
        EXPECT_FALSE(Card().Visible()) << hides;
    }
    EXPECT_EQ(Saved().CurrentIndex, 1);
}

TEST_F(ProductivityBoostTest, ATakenBoostSpeedsUpProductionForItsTimeAndEndsWithItsRanch) {
    Start([] { SaveFile::Instance().xpData.BoostPlants = 20; });
    const economy::BaseConverter& bakery = The<economy::BaseConverter>(Thing("bakery1"));
    // What the bakery takes for what it would take in 60 s unboosted.
    const float unboosted = bakery.GetDuration() * 1.2f;
    const auto production = [&] { return bakery.GetDuration() * 60 / unboosted; };
    EXPECT_NEAR(production(), 50, 0.01f);
    ClockTo(Saved().ChangeStateTime);
    ASSERT_TRUE(Card().Visible());
    TakeOffer();
    EXPECT_FLOAT_EQ(SaveFile::Instance().overallBoost, 100);
    EXPECT_NEAR(production(), 27.3f, 0.05f);
    EXPECT_TRUE(Saved().IsActive);
    EXPECT_FALSE(Card().Visible());
    EXPECT_TRUE(Timer().Visible());

    // Its time ends: the boost goes, and the next step begins.
    ClockTo(Saved().ChangeStateTime);
    EXPECT_FLOAT_EQ(SaveFile::Instance().overallBoost, 0);
    EXPECT_NEAR(production(), 50, 0.01f);
    EXPECT_FALSE(Timer().Visible());
    EXPECT_FALSE(Saved().IsActive);

    // Taken again and the ranch left meanwhile: the boost goes with it and does not come back with the next one.
    ClockTo(Saved().ChangeStateTime);
    TakeOffer();
    EXPECT_FLOAT_EQ(SaveFile::Instance().overallBoost, 100);
    Shared<level::LevelLoaderRefSO>().Instance()->LoadNextScene();
    WaitForRanch();
    EXPECT_FLOAT_EQ(SaveFile::Instance().overallBoost, 0);
}

}  // namespace
}  // namespace rewarded
