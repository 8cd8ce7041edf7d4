/*
 * Checks what opens once the campaign is finished: the banner that invites to the grind level, the
 * map's plate and arrow for it, and the plate that resets the campaign. Two free functions write a
 * finished campaign into the save and have to run in the function given to Start, before the ranch
 * does. The tests then go through the map, either riding to a plate and using its banner or
 * calling the plate directly when the ride is not the point. One ranch can be held just short of
 * the 95 percent, which turns a test into its refusing counterpart.
 */
#include <fmt/format.h>

#include <map>

#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/OfflineIncomeProgressListSO.h"
#include "core/tuning/Tuning.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "level/progress/SimpleProgressCaller.h"
#include "meta/map/GrindLevel.h"
#include "meta/map/GrindLevelBanner.h"
#include "meta/map/MapController.h"
#include "meta/map/MapGrindLevelArrow.h"
#include "meta/map/MapLevelBanner.h"
#include "meta/map/MapOpenButton.h"
#include "meta/map/MapPlayer.h"
#include "meta/review/ReviewPanel.h"
#include "meta/review/ReviewSettings.h"
#include "support/GameTest.h"
#include "support/TextFit.h"

namespace meta {
namespace {

const LevelListSO& Levels() {
    return Shared<Tuning>().Global().Get<LevelListSO>();
}

/// Every ranch of the campaign has a record with all its income counts raised, but for `shortRanch`, which is held
/// just short of 95 %, and the last one has just been finished.
void FinishTheCampaign(int shortRanch = -1) {
    SaveFile& save = SaveFile::Instance();
    // The last index is itself a ranch, so the loop includes it.
    for (int index = 0; index <= Levels().GetLastIndex(); ++index) {
        LevelData& record = *RecordAt(save.levelData, index);
        const auto* counts = Shared<Tuning>().Ranch(Levels().Levels[index].name).Find<OfflineIncomeProgressListSO>();
        // A ranch without a list of income counts gets no progress and is not entered among the
        // started levels either.
        if (!counts) continue;
        for (const std::string& key : counts->List) {
            // Raises the key first and looks at the percentage after, taking it back if the limit
            // is reached. With 20 keys of equal weight the 19th would make 95 percent and go back
            // to 0, and so would the 20th, which leaves the ranch at 90.
            record.Progress[key] = 1;
            // The key that would bring it to 95 % stays unraised.
            if (index == shortRanch &&
                counts->GetCompletedPercent(record) >= GrindLevelStatusChecker::kMinPercentToReset)
                record.Progress[key] = 0;
        }
        save.startedLevels.push_back(index);
    }
    save.level = Levels().GetLastIndex();
    // One past the last ranch marks the last one as finished; with -1 here instead the banner
    // stays away.
    save.newOpenedLevel = Levels().GetLastIndex() + 1;
    save.areAllLevelsPassed = true;
    // Comes last, after the level is set. A test that changes level or isGrindLevel afterwards has
    // to call it again.
    save.CreateCachedLevelData();
}

/// The invitation to the grind level has been seen, and keeps out of the way.
void FinishTheCampaignSeenTheBanner(int shortRanch = -1) {
    FinishTheCampaign(shortRanch);
    // The mark is kept in the grind level's own record, not in that of a ranch.
    SaveFile::Instance().grindLevel.Progress[std::string(GrindLevelBanner::GrindBannerShown)] = 1;
}

class GrindLevelTest : public support::GameTest {
protected:
    // True only when the banner has faded in completely, so a test that waits for it can tap its
    // button straight away. Find may give null, which counts as not up.
    static bool IsBannerUp() {
        const GrindLevelBanner* banner = Shared<Scenes>().Find<GrindLevelBanner>();
        return banner && banner->Object().IsActive() && The<CanvasGroup>(banner->Object()).Alpha() > 0.99f;
    }
    static bool IsArrowShown() { return The<MapController>().Object().Child("Grind arrow").IsActive(); }
    static Button& BannerButton() { return The<Button>(The<GrindLevelBanner>().Object()); }
    static GrindLevelEnterPlate& GrindPlate() { return The<GrindLevelEnterPlate>(); }
    static FakeLevelEnterPlate& ResetPlate() { return The<FakeLevelEnterPlate>(); }

    /// As a fresh Texas, with no map button yet, opens it at the end.
    void OpenTheMap(bool byButton = true) {
        // A reset leaves a Texas that has no map button yet, so there the map is shown directly.
        if (byButton) {
            Tap(The<MapOpenButton>().Object().Get<Button>());
        } else {
            The<MapController>().Show();
        }
        ASSERT_TRUE(RunUntil(MapController::IsOnMap));
        // Lets the map settle before a test looks at plates or rides to them.
        RunFor(2);
    }
    // Skips the ride and the banner's Go. The second in between matters: right after GoToLevel the
    // old ranch is still the current one, and waiting for a ranch at once could be satisfied by
    // it.
    void GoBy(LevelEnterPlate& plate) {
        plate.GoToLevel();
        RunFor(1);
        WaitForRanch();
    }
};

TEST_F(GrindLevelTest, ReadinessNeedsEveryRecordAt95PercentOfItsOwnRanch) {
    Start([] { FinishTheCampaign(); });
    EXPECT_TRUE(GrindLevelStatusChecker::CanEnterGrindLevel());
    // Starts a new game for each ranch in turn, with that one alone short, so a check that looked
    // at an average or at the last ranch would fail here.
    for (int index = 0; index <= Levels().GetLastIndex(); ++index) {
        SCOPED_TRACE(index);
        Start([index] { FinishTheCampaign(index); });
        EXPECT_FALSE(GrindLevelStatusChecker::CanEnterGrindLevel());
    }
}

TEST_F(GrindLevelTest, TheFrontierIsEnteredWithItsStartingMoneyWhichItKeepsWhenThePlayerComesBack) {
    Start([] { FinishTheCampaignSeenTheBanner(); });
    OpenTheMap();
    ASSERT_TRUE(GrindPlate().Object().IsActive());
    ASSERT_TRUE(RideTo(GrindPlate().Object().Position()));
    // The banner needs time to come up after the ride, and its Go can be tapped only once it is
    // reachable.
    ASSERT_TRUE(RunUntil([] { return The<MapLevelBanner>().GoButton().IsReachable(); }));
    Tap(The<MapLevelBanner>().GoButton());
    RunFor(1);
    WaitForRanch();
    EXPECT_EQ(Shared<Scenes>().ActiveName(), Levels().GrindLevel.name);
    EXPECT_EQ(Money(), Shared<Tuning>().Global().Get<LevelSettingsSO>().GrindLevelMoney);
    EXPECT_FALSE(SaveFile::Instance().loadingFromMap) << "the first visit is not a return";
    // An amount unlike the starting money, so that coming back with a fresh start would show.
    SetMoney(12345);
    RunFor(20);  // He gets off the trolley that brought him: an arrival cut short comes again.

    OpenTheMap();
    EXPECT_FALSE(GrindPlate().Object().IsActive()) << "the rider is on it already";
    // Picks Texas's plate by its name on the map, since several plates share this type.
    GoBy(The<LevelEnterPlate>(The<MapController>().Object().Child("Texas")));
    EXPECT_EQ(Shared<Scenes>().ActiveName(), "texas");
    OpenTheMap();
    ASSERT_TRUE(GrindPlate().Object().IsActive());
    // Not GoBy, because the flag has to be read before the level has loaded.
    GrindPlate().GoToLevel();
    EXPECT_TRUE(SaveFile::Instance().loadingFromMap) << "the grind level has been loaded before";
    RunFor(1);
    WaitForRanch();
    EXPECT_EQ(Shared<Scenes>().ActiveName(), Levels().GrindLevel.name);
    EXPECT_EQ(Money(), 12345);
}

TEST_F(GrindLevelTest, TheResetPlateOffersNoGoWhileARanchIsShortOf95Percent) {
    for (const bool isShort : {false, true}) {
        SCOPED_TRACE(isShort);
        // Index 0 holds the first ranch short, and -1 matches no index, so none is.
        Start([isShort] { FinishTheCampaignSeenTheBanner(isShort ? 0 : -1); });
        OpenTheMap();
        ASSERT_TRUE(ResetPlate().Object().IsActive());
        ASSERT_TRUE(RideTo(ResetPlate().Object().Position()));
        RunFor(2);
        // The plate itself stands on the map in both cases; what changes is whether its banner
        // offers Go.
        EXPECT_EQ(The<MapLevelBanner>().GoButton().Object().IsActive(), !isShort);
    }
}

/// The reset plate is lettered on the same sign as a ranch's Go, and what it says reads on a phone: in every language
/// its letters stand well over half as tall as Go's, though it says more.
TEST_F(GrindLevelTest, TheResetPlatesWordsReadNearlyAsLargeAsARanchsGo) {
    constexpr float kShareOfGo = 0.6f;
    Start([] { FinishTheCampaignSeenTheBanner(); });
    OpenTheMap();
    // The size of the letters in each language, as the plate's label shrinks what is too long for it.
    const auto letters = [](const GameObject& plate) {
        const std::vector<Text*> labels = plate.FindAllInChildren<Text>();
        // Takes the first label that is both enabled and not empty. One has to exist, as the
        // result is dereferenced directly: once for the iterator and once for the pointer it
        // holds.
        const Text& label = **std::ranges::find_if(
            labels, [](const Text* text) { return text->IsActiveAndEnabled() && !text->String().empty(); });
        std::map<SystemLanguage, float> sizes;
        for (const auto& [language, shown] : support::InEveryLanguage(label.String()).shown) {
            // The size a reader sees is the label's own size times the share it is shrunk to: 40
            // at a share of 0.75 counts as 30.
            sizes[language] = label.Style().size * support::FittedShare(label, shown);
        }
        return sizes;
    };
    const std::map<SystemLanguage, float> go = letters(GrindPlate().Object());
    // Guards the lookup below, where at() throws for a language that is missing.
    ASSERT_EQ(go.size(), SaveFile::AvailableLanguages().size());
    for (const auto& [language, size] : letters(ResetPlate().Object())) {
        // If Go's letters stand 40 tall in a language, the reset plate's have to be taller than 24
        // in the same one.
        EXPECT_GT(size, kShareOfGo * go.at(language)) << "in " << OwnName(language);
    }
}

/// Ready or not, the reset's banner says what it does in every language, and its Go stands clear of what it says.
TEST_F(GrindLevelTest, TheResetBannersNoteFitsInEveryLanguageAndLeavesItsGoClear) {
    // The banner's text depends on readiness, so each state is paired with the id of the text it
    // must show.
    for (const auto& [isShort, id] : {std::pair(false, "map.reset"), std::pair(true, "map.reset_not_ready")}) {
        SCOPED_TRACE(id);
        Start([isShort] { FinishTheCampaignSeenTheBanner(isShort ? 0 : -1); });
        OpenTheMap();
        ASSERT_TRUE(RideTo(ResetPlate().Object().Position()));
        RunFor(2);
        const MapLevelBanner& banner = The<MapLevelBanner>();
        for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
            // The banner stays open while the screen changes shape under it, and half a second is
            // left for the layout to follow.
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.5f);
            const std::vector<Text*> labels = banner.Object().FindAllInChildren<Text>();
            // Finds the label by the id of its text instead of by its words, so the test does not
            // depend on the wording or on the language in use.
            const auto note = std::ranges::find_if(labels, [&](const Text* label) {
                const support::Translated translated = support::InEveryLanguage(label->String());
                return label->IsActiveAndEnabled() && translated.text && translated.text->Id == id;
            });
            // Has to end the test if nothing was found, as the iterator is dereferenced from here
            // on.
            ASSERT_NE(note, labels.end()) << "the banner says nothing of the reset";
            for (const auto& [language, shown] : support::InEveryLanguage((*note)->String()).shown) {
                support::ExpectFits(**note, shown, language);
            }
            const Button& go = banner.GoButton();
            EXPECT_EQ(go.Object().IsActive(), !isShort);
            // Without enough progress Go is switched off, and there is nothing that could cover
            // the note.
            if (go.Object().IsActive()) {
                EXPECT_FALSE(
                    (*note)->Object().Get<UiRect>().ScreenArea().Overlaps(go.Object().Get<UiRect>().ScreenArea()))
                    << "Go covers the note";
            }
        }
    }
}

TEST_F(GrindLevelTest, TheBannerComesOnceAfterTheLastRanchPausingTheGameAndItsButtonOpensTheMap) {
    Start([] { FinishTheCampaign(); });
    ASSERT_TRUE(RunUntil(IsBannerUp, 5));
    EXPECT_TRUE(Time::IsPaused());
    Tap(BannerButton());
    // Checked right after the tap: the pause must end with the banner, before the map has opened.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(RunUntil(MapController::IsOnMap, 5));
    ASSERT_TRUE(IsArrowShown());
    RunFor(1);
    const Vec3 rider = The<MapPlayer>().Position();
    // Height is left out of both directions, as the arrow and the plate may stand at different
    // heights.
    const Vec3 toArrow = Flat(The<MapController>().Object().Child("Grind arrow").Position() - rider);
    const Vec3 toFrontier = Flat(GrindPlate().Object().Position() - rider);
    // The dot product of two unit vectors is the cosine of the angle between them; above 0.99 they
    // are within about 8 degrees.
    EXPECT_GT(glm::dot(Normalized(toArrow), Normalized(toFrontier)), 0.99f) << "the arrow points at the Frontier";

    Restart();
    RunFor(3);
    EXPECT_FALSE(IsBannerUp()) << "it has been shown";
}

TEST_F(GrindLevelTest, TheArrowGoesOnceTheGrindLevelsFirstPlateHasBeenUsed) {
    Start([] {
        FinishTheCampaignSeenTheBanner();
        // A mark in the grind level's record is enough to hide the arrow, while the plate stays on
        // the map.
        SaveFile::Instance().grindLevel.Progress[std::string(GrindLevelEnterPlate::GrindLevelPlateActivatedProgress)] =
            1;
    });
    OpenTheMap();
    EXPECT_TRUE(GrindPlate().Object().IsActive());
    EXPECT_FALSE(IsArrowShown());
}

TEST_F(GrindLevelTest, NoBannerComesWhileARanchIsShortOf95PercentOrTheLastIsNotFinished) {
    Start([] { FinishTheCampaign(0); });
    RunFor(3);
    EXPECT_FALSE(IsBannerUp());
    // The other half of the condition: all records are full this time, but the last ranch does not
    // count as finished.
    Start([] {
        FinishTheCampaign();
        SaveFile::Instance().newOpenedLevel = -1;
    });
    RunFor(3);
    EXPECT_FALSE(IsBannerUp());
}

/// The banner and the rating prompt wait for each other in the popup queue; whichever closes first, the game runs on.
TEST_F(GrindLevelTest, TheBannerAndTheRatingPromptClosedInEitherOrderLeaveTheGameRunning) {
    for (const bool bannerFirst : {true, false}) {
        SCOPED_TRACE(bannerFirst);
        Start([] {
            FinishTheCampaign();
            SaveFile::Instance().grindLevel.Progress = {};
            SaveFile::Instance().ReviewSaveData = {};
        });
        // Whichever is asked for first has to show first. Here the prompt is requested before the
        // game runs on; in the other case the banner gets 1.5 seconds to come before the prompt is
        // requested.
        if (!bannerFirst) level::ReportProgress(Shared<ReviewSettings>().ReviewStep);
        RunFor(1.5f);
        if (bannerFirst) level::ReportProgress(Shared<ReviewSettings>().ReviewStep);
        ReviewPanel& review = The<ReviewPanel>();
        for (int closed = 0; closed < 2; ++closed) {
            // Waits for either of the two, so that the order is judged by the check below and not
            // by a timeout.
            ASSERT_TRUE(RunUntil([&] { return IsBannerUp() || review.Visible(); }, 5));
            EXPECT_TRUE(Time::IsPaused());
            // With the banner first, it is up in round 0 and gone in round 1. With the prompt
            // first, both sides turn round: false in round 0 and true in round 1.
            EXPECT_EQ(IsBannerUp(), bannerFirst == (closed == 0)) << "one at a time, in the order they came";
            RunFor(3.5f);
            Tap(IsBannerUp() ? BannerButton() : review.CloseButton());
            RunFor(1);
        }
        // Both popups pause the game, so the scale is back at 1 only if closing the second one
        // gives back what the two took.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

/// While the map gives way to the Frontier, the last ranch still runs, and what it does stays in its own record: its
/// trader, who had come for California's goods, leaves the Frontier's trader to come for the Frontier's.
TEST_F(GrindLevelTest, TheRanchLeftForTheFrontierKeepsToItsOwnRecordUntilTheFrontierLoads) {
    Start([] { FinishTheCampaignSeenTheBanner(); });
    SaveFile& save = SaveFile::Instance();
    const LevelData& last = *RecordAt(save.levelData, Levels().GetLastIndex());
    OpenTheMap();
    GrindPlate().GoToLevel();
    // Compares addresses, not contents: the save has to hand out the very record of the last
    // ranch, although the way to the grind level has been taken.
    EXPECT_EQ(&save.GetLevelData(), &last) << "the Frontier is not loaded yet";
    RunFor(1);
    WaitForRanch();
    EXPECT_EQ(Shared<Scenes>().ActiveName(), Levels().GrindLevel.name);
    // The current record changes over with the load, and is then the grind level's own object in
    // the save.
    EXPECT_EQ(&save.GetLevelData(), &save.grindLevel);
    EXPECT_FALSE(save.grindLevel.TraderData.Arrived) << "nothing on the Frontier calls its trader yet";
}

/// A reset made from a campaign ranch and one made from the grind level.
TEST_F(GrindLevelTest, AResetStartsTexasAfreshKeepingWhatThePlayerOwnsAndTheGrindLevel) {
    for (const bool fromGrind : {false, true}) {
        SCOPED_TRACE(fromGrind);
        Start([fromGrind] {
            FinishTheCampaign();
            SaveFile& save = SaveFile::Instance();
            // Leaves the second ranch as the current one, so ending up on level 0 is the work of
            // the reset. With isGrindLevel set, the same reset starts from the grind level
            // instead.
            save.level = 1;
            save.isGrindLevel = fromGrind;
            save.grindLevel.IsLoadingFirstTime = false;
            save.grindLevel.Money = 777;
            save.goldNuggets = 40;
            save.rvTickets = 3;
            save.sheriffBadges = 5;
            save.boughtSkins = {"SkinCowboy"};
            save.xpData.Level = 6;
            // Needed again here, because level and isGrindLevel have changed since
            // FinishTheCampaign made its call.
            save.CreateCachedLevelData();
        });
        OpenTheMap();
        GoBy(ResetPlate());
        const SaveFile& save = SaveFile::Instance();
        EXPECT_EQ(Shared<Scenes>().ActiveName(), "texas");
        EXPECT_FALSE(save.isGrindLevel);
        EXPECT_EQ(save.level, 0);
        // The old records are gone, and the one counted here was made as Texas loaded.
        EXPECT_EQ(Count(save.levelData), 1) << "only Texas's new record";
        // Nuggets and experience go with the campaign, while tickets, badges and skins stay with
        // the player.
        EXPECT_EQ(save.goldNuggets, 0);
        EXPECT_EQ(save.xpData.Level, 0);
        EXPECT_EQ(save.rvTickets, 3);
        EXPECT_EQ(save.sheriffBadges, 5);
        EXPECT_THAT(save.boughtSkins, testing::Contains("SkinCowboy"));
        EXPECT_TRUE(save.areAllLevelsPassed);
        // The amount set before the reset, so the grind level's record was neither cleared nor
        // replaced.
        EXPECT_EQ(save.grindLevel.Money, 777);

        OpenTheMap(false);
        // The campaign's records are gone by now, so the plate cannot depend on them any more once
        // everything has been passed.
        EXPECT_TRUE(GrindPlate().Object().IsActive()) << "the grind level stays open";
    }
}

}  // namespace
}  // namespace meta
