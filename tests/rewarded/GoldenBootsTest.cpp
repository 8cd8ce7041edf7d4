#include "rewarded/boots/GoldenBoots.h"

#include <fmt/core.h>

#include <fstream>
#include <utility>

#include "ads/offers/RewardedPanel.h"
#include "ads/offers/RewardedView.h"
#include "core/events/Channels.h"
#include "core/json/JsonBinding.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/Tuning.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/desktop/DesktopAdverts.h"
#include "progression/quests/Quest.h"
#include "progression/tutorial/TutorialListSO.h"
#include "rewarded/boots/AllGoldenBootsLoadable.h"
#include "support/GameTest.h"

namespace rewarded {
namespace {

constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;
constexpr float kFirstShow = 240;
constexpr float kBootsLast = 180;

class GoldenBootsTest : public support::GameTest {
protected:
    static GameObject& Pickup(int index) { return Thing("boots").Child(fmt::format("Boots {}", index)); }
    static bool IsOut(GameObject& pickup) { return pickup.Child("Prize").IsActive(); }
    static GoldenBootsInstanceSaveData& Saved(int index) {
        return *SaveFile::Instance().bootsSaveData().Instances.at(index);
    }
    static float& Clock() { return SaveFile::Instance().adsTimeOnLevel(); }
    static ads::RewardedPanel& Panel() { return The<ads::RewardedPanel>(); }
    static ads::ActiveRvView& Timer() { return Panel().GetActiveView(RewardedType::GoldenBoots); }
    static bool Shows(GameObject& object, const std::string& text) {
        const auto texts = object.FindAllInChildren<Text>();
        return std::ranges::any_of(texts, [&](const Text* label) { return label->String() == text; });
    }
    /// Beside it, where it stops him, until the offer has had time to open.
    void StopAt(GameObject& offer) {
        WalkTo(offer, 1.3f);
        RunFor(1.5f);
    }
    /// How far the hero gets in a second of running towards a point further off.
    float Stride(Vec3 towards) {
        const Vec3 from = Hero().Position();
        hands.WalkTo([=] { return towards; }, 0.1f, 1);
        return DistanceXZ(from, Hero().Position());
    }
    /// Lets the first pair come out at `showAt` on the advert clock, measures the hero's plain stride towards it, stops
    /// him on it and watches the whole advert; the popup must name `offered` as how long the boots last.
    /// Returns the stride and where he stood before.
    std::pair<float, Vec3> TakeFirstPair(float showAt, const std::string& offered) {
        GameObject& first = Pickup(0);
        Clock() = showAt - 1;
        RunFor(0.5f);
        EXPECT_FALSE(IsOut(first));
        RunFor(1);
        EXPECT_TRUE(IsOut(first));

        const Vec3 start = Hero().Position();
        const float walking = Stride(first.Position());
        StopAt(first);
        ads::RewardedOfferView& offer = Panel().RewardedOfferView();
        EXPECT_TRUE(offer.IsOpened());
        if (offer.IsOpened()) {
            EXPECT_TRUE(Shows(offer.Object(), offered));
            Tap(offer.Window().AcceptButton());
            RunFor(kWholeAdvert + 0.5f);
        }
        return {walking, start};
    }
};

TEST_F(GoldenBootsTest, APairComesOnTimeAndMakesTheHeroRunTwiceAsFastForItsMinutes) {
    Start();
    GameObject& first = Pickup(0);
    const auto [walking, start] = TakeFirstPair(kFirstShow, "3 min");

    const GoldenBoots& boots = The<GoldenBoots>();
    ASSERT_TRUE(boots.Active());
    EXPECT_FALSE(IsOut(first));
    EXPECT_EQ(Saved(0).CurrentIndex, 1);
    EXPECT_FALSE(Saved(0).IsShowing);
    EXPECT_NEAR(Saved(0).ChangeStateTime, Clock() + 120, 2);
    EXPECT_TRUE(Timer().Visible());
    EXPECT_TRUE(Shows(Timer().Object(), "03:00") || Shows(Timer().Object(), "02:59"));
    // The HUD's offers keep out of sight behind the upgrades.
    Shared<PlayerStartedUpgradeEvent>().Invoke();
    EXPECT_FALSE(Timer().Visible());
    Shared<PlayerStoppedUpgradeEvent>().Invoke();
    EXPECT_TRUE(Timer().Visible());
    EXPECT_GT(Stride(start), 1.6f * walking);

    Clock() += kBootsLast;
    RunFor(1);
    EXPECT_FALSE(boots.Active());
    EXPECT_FALSE(Timer().Visible());
    EXPECT_LT(Stride(first.Position()), 1.2f * walking);
}

TEST_F(GoldenBootsTest, APairThatNobodyTakesGoesAtTheEndOfItsWindowAndComesBackAfterItsNextDelay) {
    Start();
    Clock() = kFirstShow;
    RunFor(0.5f);
    ASSERT_TRUE(IsOut(Pickup(0)));
    Clock() = kFirstShow + 60;
    RunFor(1);
    EXPECT_FALSE(IsOut(Pickup(0)));
    EXPECT_FALSE(Pickup(0).Get<Collider>().IsEnabled());
    EXPECT_EQ(Saved(0).CurrentIndex, 1);

    Restart();
    EXPECT_FALSE(IsOut(Pickup(0)));
    Clock() = Saved(0).ChangeStateTime;
    RunFor(0.5f);
    EXPECT_TRUE(IsOut(Pickup(0)));
}

TEST_F(GoldenBootsTest, APairOffersItselfOnlyOnceTheTutorialIsOver) {
    guided = true;
    Start();
    GameObject& first = Pickup(0);
    Clock() = kFirstShow;
    RunFor(0.5f);
    ASSERT_TRUE(IsOut(first));
    StopAt(first);
    EXPECT_FALSE(Panel().IsOfferOpened());

    SaveFile::Instance().tutorialStepName() = progression::TutorialListSO::kCompletedStep;
    RunFor(0.5f);
    EXPECT_TRUE(Panel().RewardedOfferView().IsOpened());
}

TEST_F(GoldenBootsTest, APairOffersItselfOnARanchThatHasNoTutorial) {
    Start([] {
        SaveFile& save = SaveFile::Instance();
        save.level = 1;
        save.CreateCachedLevelData();
        save.quest() = progression::QuestListSO::kCompleted;
    });
    ASSERT_TRUE(SaveFile::Instance().tutorialStepName().empty()) << "Arizona has no tutorial to finish";
    RunFor(20);  // The trolley brings him in.
    GameObject& first = Pickup(0);
    Clock() = Saved(0).ChangeStateTime;
    RunFor(0.5f);
    ASSERT_TRUE(IsOut(first));
    StopAt(first);
    EXPECT_TRUE(Panel().RewardedOfferView().IsOpened());
}

TEST_F(GoldenBootsTest, TheRemoteValuesRetuneHowFastHowLongAndWhenTheyCome) {
    options.desktop.remoteConfig = folder.Path() / "remote.json";
    std::ofstream(options.desktop.remoteConfig)
        << R"({"S_GOLDEN_BOOTS_JSON_PARAM_V2": "{\"Settings\": {\"Multiplier\": 3.0, \"Duration\": 120.0},)"
        << R"( \"PickUpSettingsByLevel\": {\"1\": [{\"Appearances\": [{\"ShowDelay\": 50}, {\"ShowDelay\": 70}]}]}}"})";
    Start();
    const auto [walking, start] = TakeFirstPair(50, "2 min");
    ASSERT_TRUE(The<GoldenBoots>().Active());
    EXPECT_NEAR(Saved(0).ChangeStateTime, Clock() + 70, 2);
    EXPECT_TRUE(Shows(Timer().Object(), "02:00") || Shows(Timer().Object(), "01:59"));
    EXPECT_GT(Stride(start), 2.5f * walking);
}

struct ShippedStep {
    float ShowDelay = -1;
    JSON_MEMBERS(ShowDelay);
};
struct ShippedPair {
    std::vector<ShippedStep> Appearances;
    JSON_MEMBERS(Appearances);
};
struct ShippedBoots {
    OrderedMap<int, std::vector<ShippedPair>> PickUpSettingsByLevel;
    JSON_MEMBERS(PickUpSettingsByLevel);
};

/// Every ranch of the campaign places as many pairs, with as many appearances, as the shipped remote text times, and
/// the text reaches every one of them: a ranch short of a pair or a step would leave it, and every later ranch, on its
/// own delays.
TEST_F(GoldenBootsTest, EveryRanchPlacesThePairsThatTheRemoteTextTimes) {
    Start();
    const auto* shipped = FindShared<AllGoldenBootsLoadable>();
    ASSERT_NE(shipped, nullptr);
    std::optional<ShippedBoots> text = JsonSafeParser::Parse<ShippedBoots>(Ruvel::GoldenBootsJsonParamV2());
    ASSERT_TRUE(text.has_value());

    // The text also times levels past the campaign's end; the Frontier, played after it, is none of them.
    const int levels = Count(Shared<Tuning>().Global().Get<LevelListSO>().Levels);
    text->PickUpSettingsByLevel.RemoveIf([&](const auto& entry) { return entry.first > levels; });
    OrderedMap<int, AllGoldenBootsLoadable::PickUps> unset;
    for (const auto& [level, pairs] : text->PickUpSettingsByLevel) {
        const AllGoldenBootsLoadable::PickUps* placed = shipped->Level(level);
        ASSERT_NE(placed, nullptr) << "level " << level << " places no boots";
        ASSERT_EQ(Count(*placed), Count(pairs)) << "level " << level;
        for (int i = 0; i < Count(pairs); ++i) {
            ASSERT_EQ(Count((*placed)[i]), Count(pairs[i].Appearances)) << "level " << level << " pair " << i;
        }
        unset[level] = *placed;
        for (auto& pair : unset[level]) {
            for (BootsAppearance& step : pair) step.showDelay = -1;
        }
    }
    AllGoldenBootsLoadable probe({}, unset);
    probe.Load("");
    for (const auto& [level, pairs] : text->PickUpSettingsByLevel) {
        for (int i = 0; i < Count(pairs); ++i) {
            for (int j = 0; j < Count(pairs[i].Appearances); ++j) {
                EXPECT_EQ((*probe.Level(level))[i][j].showDelay, pairs[i].Appearances[j].ShowDelay)
                    << "level " << level << " pair " << i << " step " << j;
            }
        }
    }
}

}  // namespace
}  // namespace rewarded
