#include <fmt/format.h>

#include <ranges>

#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/tuning/LevelListSO.h"
#include "core/tuning/OfflineIncomeProgressListSO.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/Tuning.h"
#include "engine/audio/Audio.h"
#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenFit.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "level/flow/LevelLoader.h"
#include "level/plates/ActivationPlate.h"
#include "meta/map/GrindLevel.h"
#include "meta/map/MapController.h"
#include "meta/map/MapLevelBanner.h"
#include "meta/map/MapOpenButton.h"
#include "meta/map/MapPlates.h"
#include "meta/map/MapPlayer.h"
#include "meta/map/PassiveIncome.h"
#include "platform/WallClock.h"
#include "support/GameTest.h"
#include "support/TextFit.h"

namespace meta {
namespace {

using namespace std::chrono_literals;

const OfflineIncomeProgressListSO& TexasIncome() {
    return Shared<Tuning>().Ranch("texas").Get<OfflineIncomeProgressListSO>();
}

void BuildAllOfTexas() {
    for (const std::string& key : TexasIncome().List) SaveFile::Instance()._progress()[key] = 1;
}

class MapTest : public support::GameTest {
protected:
    /// Whatever the content has, the map believes this.
    static void SetSecondRanchBuilt(bool built) {
        Shared<Tuning>().Global().Get<LevelListSO>().Levels[1].isBuilt = built;
    }

    static GameObject& Plate(std::string_view ranch) {
        return The<MapController>().Object().Child(ranch).Child("Plate");
    }
    static Button& Exit() { return The<Button>(The<MapController>().Object().Child("Map screen")); }

    static std::vector<int> OfferedLevels() {
        std::vector<int> levels;
        for (const LevelEnterPlate* plate : Shared<Scenes>().FindAll<LevelEnterPlate>()) {
            if (plate->Object().IsActive()) levels.push_back(plate->GetLevel());
        }
        return levels;
    }
    void WaitForMap() {
        ASSERT_TRUE(RunUntil(MapController::IsOnMap));
        RunFor(2);
    }
    /// Texas is finished and Arizona has just opened: the game starts on the map.
    void OpenTheMapOnArizona() {
        Start([] {
            SetSecondRanchBuilt(true);
            SaveFile::Instance().newOpenedLevel = 1;
        });
        WaitForMap();
    }
    /// Texas and Arizona are finished, Oklahoma has been entered, and the player has come back to Arizona: the map,
    /// which he opens, offers Texas, whose banner shows what it earns, and Oklahoma.
    void OpenTheMapBackInArizona() {
        Start([] {
            SaveFile& save = SaveFile::Instance();
            save.level = 1;
            save.startedLevels = {0, 1, 2};
            LevelData& texas = *RecordAt(save.levelData, 0);
            for (const std::string& key : TexasIncome().List) texas.Progress[key] = 1;
            RecordAt(save.levelData, 2);
            save.CreateCachedLevelData();
        });
        Tap(The<MapOpenButton>().Object().Get<Button>());
        WaitForMap();
    }
};

TEST_F(MapTest, WhoeverFinishesTheLastBuiltRanchCanRideBackIntoIt) {
    Start([] {
        SetSecondRanchBuilt(false);
        const UnlockListSO& unlocks = Shared<Tuning>().Ranch("texas").Get<UnlockListSO>();
        const UpgradeData& condition = unlocks.GetInfo("Trolley Progress")->Conditions.at(0);
        SetProgress(condition.Progress, condition.Level);
    });
    SetMoney(20000);
    WalkTo(The<level::ActivationPlate>(Thing("trolley")).Object());
    WaitForMap();
    EXPECT_FALSE(Exit().IsReachable());
    EXPECT_THAT(OfferedLevels(), testing::ElementsAre(0));

    ASSERT_TRUE(RideTo(Plate("Texas").Position()));
    Tap(The<MapLevelBanner>().GoButton());
    RunFor(1);
    WaitForRanch();
    RunFor(2);
    EXPECT_FALSE(MapController::IsOnMap());
    EXPECT_EQ(SaveFile::Instance().newOpenedLevel, 1) << "The next ranch stays earned";
    WalkTo(Thing("upgrades"));
}

TEST_F(MapTest, ARanchThatWaitsOpensTheMapAndIsTheOnlyWayOn) {
    OpenTheMapOnArizona();
    EXPECT_FALSE(Exit().IsReachable());
    EXPECT_THAT(OfferedLevels(), testing::ElementsAre(1));

    ASSERT_TRUE(RideTo(Plate("Arizona").Position()));
    Tap(The<MapLevelBanner>().GoButton());
    const SaveFile& save = SaveFile::Instance();
    EXPECT_EQ(save.level, 1);
    EXPECT_EQ(save.newOpenedLevel, -1);
    EXPECT_FALSE(save.loadingFromMap);
    EXPECT_TRUE(save.levelsMapTutorPassed);
    EXPECT_FALSE(The<level::LevelLoader>().IsPlaying());
}

// A player who gallops onto a plate lifts his finger a moment after he sees the rider on it. The rider stops on it,
// and it opens the banner.
TEST_F(MapTest, AFingerLiftedAMomentAfterTheRiderGallopsOntoAPlateLeavesHimOnIt) {
    constexpr float kReaction = 0.6f;  ///< Seconds from riding on to the finger's lift.
    constexpr int kReactionFrames = int(kReaction / tools::Hands::kFrame);
    OpenTheMapOnArizona();
    const LevelEnterPlate& plate = Plate("Arizona").Get<LevelEnterPlate>();
    const MapPlayer& rider = The<MapPlayer>();
    const Vec3 start = rider.Position();
    const Vec3 way = Normalized(Flat(plate.Position() - start));
    const auto gallop = [&] { hands.Push(Normalized(Flat(plate.Position() + way * 6.f - rider.Position()))); };

    // Straight across, he is on it for longer than the finger takes.
    int onIt = 0;
    for (int frame = 0; frame < 600 && (onIt == 0 || plate.IsRiderOn()); ++frame) {
        gallop();
        onIt += plate.IsRiderOn();
    }
    EXPECT_GT(onIt, kReactionFrames);
    ASSERT_TRUE(RideTo(start));
    RunFor(1);

    for (int frame = 0; frame < 600 && !plate.IsRiderOn(); ++frame) gallop();
    for (int frame = 0; frame < kReactionFrames; ++frame) gallop();
    hands.Lift();
    RunFor(1.5f);
    EXPECT_TRUE(plate.IsRiderOn());
    EXPECT_TRUE(RunUntil([] { return The<MapLevelBanner>().Object().LocalScale().x > 0.99f; }, 5));
}

// A player who edges onto a plate with short, gentle drags stops as soon as he sees the horse over its edge. The plate
// answers to what is drawn of it and of him, his shadow: a rider just short of it gets nothing, one whose horse has
// its head over the edge gets the banner.
TEST_F(MapTest, APlateOpensItsBannerOnceTheHorseIsOverItsDrawnEdge) {
    constexpr float kPlateHalf = 1.6f;  // Of the drawn square.
    constexpr float kGentle = 0.15f;
    OpenTheMapOnArizona();
    const LevelEnterPlate& plate = Plate("Arizona").Get<LevelEnterPlate>();
    const MapPlayer& rider = The<MapPlayer>();
    ASSERT_TRUE(RideTo(plate.Position() - kForward * 5.f));
    const float reach = rider.Object().Get<Collider>().GetShape().size.z / 2;
    // From the horse's head to the plate's near edge, straight ahead; below 0 it is over the plate.
    const auto gap = [&] { return (plate.Position().z - kPlateHalf) - (rider.Position().z + reach); };
    const auto isBannerUp = [] { return The<MapLevelBanner>().Object().LocalScale().x > 0.99f; };

    for (const auto& [liftAt, isOver] : {std::pair(0.3f, false), std::pair(-0.15f, true)}) {
        SCOPED_TRACE(fmt::format("lifted {} m before the edge", liftAt));
        for (int frame = 0; frame < 1200 && gap() > liftAt; ++frame) hands.Push(kForward * kGentle);
        hands.Lift();
        RunFor(2);
        ASSERT_EQ(gap() < 0, isOver) << "halted " << gap() << " m before the edge";
        EXPECT_EQ(plate.IsRiderOn(), isOver);
        EXPECT_EQ(isBannerUp(), isOver);
    }
}

// A ranch's banner belongs to the plate that opened it, and the camera holds that plate while it is up. A nudge off the
// plate leaves both be; riding on closes the banner as its close button does, gives the map's buttons back and lets the
// camera follow the rider again; standing on the plate once more opens it with its Go.
TEST_F(MapTest, ARanchsBannerClosesOnceTheRiderRidesOffItsPlate) {
    constexpr float kNudged = 3.3f;  // From the plate's middle: off it, and less than the banner allows.
    constexpr float kRiddenOn = 6;
    constexpr Vec3 kAway{0, 0, -1};  // Towards the front of the plate, clear of its ranch.
    OpenTheMapBackInArizona();
    // Wide, where the banner stands aside from the thumb that steers.
    Shared<Input>().SetScreenSize({1280, 720});
    const LevelEnterPlate& plate = Plate("Texas").Get<LevelEnterPlate>();
    MapLevelBanner& banner = The<MapLevelBanner>();
    const auto isBannerUp = [&] { return banner.Object().LocalScale().x > 0.99f; };
    ASSERT_TRUE(RideTo(plate.Position() + kAway * kRiddenOn));
    ASSERT_TRUE(RideTo(plate.Position()));
    ASSERT_TRUE(RunUntil(isBannerUp, 5));
    RunFor(1);
    EXPECT_FALSE(Exit().IsReachable());
    const Vec3 view = Camera::Main().Position();

    ASSERT_TRUE(RideTo(plate.Position() + kAway * kNudged));
    RunFor(1);
    EXPECT_FALSE(plate.IsRiderOn());
    EXPECT_TRUE(isBannerUp());
    EXPECT_TRUE(banner.GoButton().IsReachable());
    EXPECT_LT(Distance(Camera::Main().Position(), view), 0.01f) << "The camera left the plate";

    ASSERT_TRUE(RideTo(plate.Position() + kAway * kRiddenOn));
    RunFor(1);
    EXPECT_EQ(banner.Object().LocalScale().x, 0);
    EXPECT_FALSE(banner.GoButton().IsReachable());
    EXPECT_TRUE(Exit().IsReachable());
    EXPECT_NEAR(Distance(Camera::Main().Position(), view), kRiddenOn, 0.5f) << "The camera stayed on the plate";

    ASSERT_TRUE(RideTo(plate.Position()));
    ASSERT_TRUE(RunUntil(isBannerUp, 5));
    Tap(banner.GoButton());
    EXPECT_EQ(SaveFile::Instance().level, 0);
    EXPECT_TRUE(SaveFile::Instance().loadingFromMap);
}

// On an upright phone the banner stands low, where the thumb that steers comes down. A drag that begins on its board,
// beside its buttons, rides him off the plate as one beside it does; a tap on Claim or the close button does what the
// button does and leaves him where he stands, and Go still goes.
TEST_F(MapTest, ADragThatBeginsOnTheBannerSteersTheRiderAndItsButtonsStillTakeTheirTaps) {
    constexpr Vec2 kOnTheBoard{0.04f, 0.5f};  // Of the banner's frame: on its border, left of all that it holds.
    constexpr float kDrag = 0.1f;             // Of the screen's height, straight down: riding towards the front.
    constexpr Vec3 kAway{0, 0, -1};           // Towards the front of the plate, clear of its ranch.
    constexpr float kRiddenOn = 6;
    constexpr float kBannerReach = 4;
    constexpr int kStored = 5;
    OpenTheMapBackInArizona();
    const LevelEnterPlate& plate = Plate("Texas").Get<LevelEnterPlate>();
    MapLevelBanner& banner = The<MapLevelBanner>();
    const UiRect& frame = banner.Object().FindInChildren<ScreenFit>()->Object().Get<UiRect>();
    const auto isBannerUp = [&] { return banner.Object().LocalScale().x > 0.99f; };
    const auto isBannerDown = [&] { return banner.Object().LocalScale().x == 0; };
    const auto openBanner = [&] {
        if (!isBannerDown()) Tap(banner.CloseButton());
        ASSERT_TRUE(RunUntil(isBannerDown, 2));
        ASSERT_TRUE(RideTo(plate.Position() + kAway * kRiddenOn));
        ASSERT_TRUE(RideTo(plate.Position()));
        ASSERT_TRUE(RunUntil(isBannerUp, 5));
    };
    const MapPlayer& rider = The<MapPlayer>();
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Shared<Input>().SetScreenSize(screen);
        ASSERT_NO_FATAL_FAILURE(openBanner());
        const Vec2 board = frame.ScreenPoint(kOnTheBoard);
        for (const Button* button : {&banner.ClaimButton(), &banner.GoButton(), &banner.CloseButton()}) {
            ASSERT_FALSE(button->Frame().ScreenArea().Contains(board)) << button->Object().Path();
        }
        Shared<Input>().Press(board);
        for (int frame = 0; frame < 600 && !isBannerDown(); ++frame) {
            Shared<Input>().Drag(board - Vec2(0, kDrag * screen.y));
            RunFor(tools::Hands::kFrame);
        }
        Shared<Input>().Release();
        RunFor(0.5f);
        EXPECT_TRUE(isBannerDown()) << "the drag on the banner left the rider "
                                    << DistanceXZ(rider.Position(), plate.Position()) << " m from its plate";
        EXPECT_GT(DistanceXZ(rider.Position(), plate.Position()), kBannerReach);

        // Something to claim, which the banner finds as it opens.
        RecordAt(SaveFile::Instance().levelData, 0)->OfflineIncomeAmount = kStored;
        ASSERT_NO_FATAL_FAILURE(openBanner());
        const int stored = OfflineIncomeCalculator(0).GetStoredAmount();
        ASSERT_GE(stored, kStored);
        const int nuggets = Shared<GoldNuggetsSO>().Value();
        const Vec3 standing = rider.Position();
        Tap(banner.ClaimButton());
        EXPECT_EQ(Shared<GoldNuggetsSO>().Value(), nuggets + stored);
        Tap(banner.CloseButton());
        EXPECT_TRUE(RunUntil(isBannerDown, 2));
        EXPECT_LT(DistanceXZ(rider.Position(), standing), 0.01f) << "a tap on the banner moved the rider";
    }
    ASSERT_NO_FATAL_FAILURE(openBanner());
    Tap(banner.GoButton());
    EXPECT_EQ(SaveFile::Instance().level, 0);
}

// Leaving by the map before he is off the trolley that brings him, the player would ride in all over again on his
// return.
TEST_F(MapTest, TheMapButtonWaitsUntilThePlayerHasRiddenIntoANewRanch) {
    Start([] {
        SaveFile& save = SaveFile::Instance();
        RecordAt(save.levelData, 0);
        save.level = 1;
        save.CreateCachedLevelData();
    });
    const GameObject& button = The<MapOpenButton>().Object();
    bool isOff = false;
    Shared<QuestStartEventSO>().Subscribe(this, [&] { isOff = true; });
    ASSERT_TRUE(Hero().IsUnder(Thing("arrival")));
    EXPECT_FALSE(button.IsActive());
    ASSERT_TRUE(RunUntil([&] { return button.IsActive(); }, 10));
    EXPECT_TRUE(isOff);
    Tap(The<MapOpenButton>().Object().Get<Button>());
    WaitForMap();
}

TEST_F(MapTest, ClosingTheMapHandsTheRanchBack) {
    Start([] {
        SaveFile::Instance().GetLevelData();
        AddRecord(SaveFile::Instance().levelData);
    });
    const auto rustles = std::make_shared<int>(0);  // The map's paper, which no other swish shares its pitch with.
    Shared<Audio>().OnStarted.Subscribe(this, [rustles](const Playback& playback) {
        *rustles += playback.clip->name == "Swish" && playback.pitch < 1;
    });
    const Vec3 hero = Hero().Position();
    Tap(The<MapOpenButton>().Object().Get<Button>());
    WaitForMap();
    const float advertClock = SaveFile::Instance().adsTimeOnLevel();
    EXPECT_FALSE(RideTo(The<MapPlayer>().Position() - kForward * 30.f)) << "Rode off the map";
    EXPECT_NEAR(The<MapPlayer>().Position().y, 0, 0.01f);
    EXPECT_EQ(SaveFile::Instance().adsTimeOnLevel(), advertClock);
    EXPECT_LT(Distance(Hero().Position(), hero), 0.01f);

    Tap(Exit());
    RunFor(0.3f);
    The<MapController>().Show();  // As a tap on the map button does while the map rolls up.
    RunFor(1.2f);
    EXPECT_FALSE(MapController::IsOnMap());
    EXPECT_EQ(*rustles, 1) << "A map that does not open makes no sound";
    EXPECT_GT(SaveFile::Instance().adsTimeOnLevel(), advertClock);
    EXPECT_TRUE(Camera::Main().Sees(Hero()));
    EXPECT_TRUE(Camera::Main().IsInView(Bounds::Around(hero, kOne)));
    EXPECT_EQ(Time::FixedStep(), 0.05f);
    WalkTo(Thing("upgrades"));
}

TEST_F(MapTest, TheBannerNamesTheRanchInTheChosenLanguageAndItsIncomeIsClaimedOnce) {
    Start([] {
        SaveFile::Instance().lang = SystemLanguage::Polish;
        SetSecondRanchBuilt(false);
        BuildAllOfTexas();
        SaveFile::Instance().newOpenedLevel = 1;
        SaveFile::Instance().GetLevelData().OfflineIncomeAmount = 7;
    });
    The<MapController>().HideExitButton();
    The<MapController>().Show();
    WaitForMap();
    ASSERT_TRUE(RideTo(Plate("Texas").Position()));
    const auto showsName = [] {
        return std::ranges::any_of(The<MapLevelBanner>().Object().FindAllInChildren<Text>(),
                                   [](const Text* text) { return text->String() == "Teksas"; });
    };
    EXPECT_TRUE(RunUntil(showsName, 5));
    const int nuggets = Shared<GoldNuggetsSO>().Value();
    Tap(The<MapLevelBanner>().ClaimButton());
    EXPECT_EQ(Shared<GoldNuggetsSO>().Value(), nuggets + 7);
    EXPECT_EQ(SaveFile::Instance().GetLevelData().OfflineIncomeAmount, 0);
    EXPECT_FALSE(The<MapLevelBanner>().ClaimButton().IsReachable());
}

TEST_F(MapTest, TheBannerOfARanchThatCannotEarnYetShowsNoFiguresOfIncome) {
    Start([] { SaveFile::Instance().GetLevelData(); });  // Texas is started; Arizona is not.
    The<MapController>().Show();
    WaitForMap();
    MapLevelBanner& banner = The<MapLevelBanner>();
    const auto showsIncome = [&] {
        const bool perHour = std::ranges::any_of(banner.Object().FindAllInChildren<Text>(), [](const Text* text) {
            return text->Object().IsActive() && text->String() == "Per hour";
        });
        EXPECT_EQ(perHour, banner.ClaimButton().Object().IsActive());
        return perHour;
    };
    // Where the plate of Texas, the current ranch, would be.
    ASSERT_TRUE(RideTo(Plate("Texas").Position()));
    for (const auto& [index, ranch, earns] : {std::tuple(1, "Arizona", false), std::tuple(0, "Texas", true)}) {
        banner.Show(index, ranch, Plate("Texas"), {});
        RunFor(0.5f);
        EXPECT_EQ(showsIncome(), earns) << ranch;
        EXPECT_TRUE(banner.GoButton().IsReachable()) << ranch;
    }
}

TEST_F(MapTest, EveryTextOfARanchsBannerFitsItsLabelInEveryLanguage) {
    Start(BuildAllOfTexas);  // Its banner shows the widest share built, and what it earns.
    The<MapController>().Show();
    WaitForMap();
    MapLevelBanner& banner = The<MapLevelBanner>();
    std::set<std::string> seen;
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Shared<Input>().SetScreenSize(screen);
        for (const auto& [index, ranch] : {std::pair(0, "Texas"), std::pair(1, "Arizona"), std::pair(2, "Oklahoma")}) {
            banner.Show(index, ranch, Plate("Texas"), {});
            RunFor(0.5f);
            for (const Text* label : banner.Object().FindAllInChildren<Text>()) {
                if (!label->IsActiveAndEnabled()) continue;
                const support::Translated translated = support::InEveryLanguage(label->String());
                if (!translated.text) continue;
                seen.insert(translated.text->Id);
                for (const auto& [language, shown] : translated.shown) support::ExpectFits(*label, shown, language);
            }
        }
    }
    for (const char* id : {"map.region.Oklahoma", "map.completed", "map.per_hour"}) {
        EXPECT_TRUE(seen.contains(id)) << "nothing shows " << id;
    }
}

TEST_F(MapTest, EveryRanchInSightKeepsItsNameReadableAlsoByTheEdgesAndBesideTheBanner) {
    constexpr Vec3 kCloudMiddle{0, 1.9f, 0};
    constexpr float kReadable = 0.85f;  // Of the largest name; those further off are drawn a little smaller.
    OpenTheMapOnArizona();
    const GameObject& land = The<MapController>().Object().Child("Landscape");
    const UiRect& banner = The<MapLevelBanner>().Object().Get<UiRect>();
    const auto check = [&](Vec2 screen) {
        Shared<Input>().SetScreenSize(screen);
        RunFor(1);
        const bool isBannerUp = banner.Object().LocalScale().x > 0.99f;
        const Rect covered = banner.ScreenArea();
        std::vector<std::pair<std::string, float>> heights;
        for (const GameObject* site : land.Children()) {
            const GameObject* sign = site->FindChild("Sign");
            const Vec2 cloud(Camera::Main().WorldToScreen(site->Position() + kCloudMiddle));
            if (!sign || !Rect({0, 0}, screen).Contains(cloud) || (isBannerUp && covered.Contains(cloud))) continue;
            const UiRect& name = sign->FindInChildren<Text>()->Object().Get<UiRect>();
            heights.emplace_back(site->Name(), name.ScreenPoint(anchor::kTop).y - name.ScreenPoint(anchor::kBottom).y);
        }
        ASSERT_GE(Count(heights), 3);
        const float largest = std::ranges::max(heights | std::views::values);
        for (const auto& [region, height] : heights) EXPECT_GT(height, kReadable * largest) << region;
    };
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{} at the start", screen.x, screen.y));
        check(screen);
    }
    ASSERT_TRUE(RideTo(Plate("Arizona").Position()));
    ASSERT_TRUE(RunUntil([&] { return banner.Object().LocalScale().x > 0.99f; }, 5));
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{} on Arizona's plate", screen.x, screen.y));
        check(screen);
    }
}

/// What the banner covers on the screen, at whatever size it is shown: its frame, with its title sticking out above it
/// and its close button out of its right edge.
Rect BannerCover(const UiRect& frame) {
    constexpr float kTitleOverhang = 40;
    constexpr float kCloseOverhang = 20;
    const Vec2 size = frame.Size();
    return {frame.ScreenPoint(anchor::kBottomLeft),
            frame.ScreenPoint({1 + kCloseOverhang / size.x, 1 + kTitleOverhang / size.y})};
}

/// Wherever on the plate the rider halts, the banner that it opens leaves him, the whole plate and the other ranches'
/// names in sight on a tall, a very tall and a wide screen: Texas's when it is the last ranch built, Arizona's just
/// after Texas.
class MapBannerTest : public MapTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(MapBannerTest, LeavesTheRiderHisPlateAndTheNamesAroundInSight) {
    constexpr float kRiderHeight = 2.4f;
    constexpr float kPlateHalf = 1.6f;
    constexpr float kOnTheEdge = 1;                  // Still on the plate, as far as the ranch behind it lets him.
    constexpr float kShortOfIt = kPlateHalf + 0.5f;  // Before it, with the horse's head over its edge.
    constexpr Vec3 kPlateAway{0, 0, -5};
    const std::string_view ranch = GetParam();
    Start([&] {
        SetSecondRanchBuilt(ranch != "Texas");
        SaveFile::Instance().newOpenedLevel = 1;
    });
    The<MapController>().HideExitButton();
    The<MapController>().Show();
    WaitForMap();
    const UiRect& banner = The<MapLevelBanner>().Object().Get<UiRect>();
    // Lower than the banner's place while the ranch has no earnings to show.
    const UiRect& frame = banner.Object().FindInChildren<ScreenFit>()->Object().Get<UiRect>();
    {
        const Vec3 plate = Plate(ranch).Position();
        for (const Vec3& halt :
             {Vec3(0, 0, kOnTheEdge), Vec3(-kOnTheEdge, 0, 0), Vec3(kOnTheEdge, 0, 0), Vec3(0, 0, -kShortOfIt)}) {
            SCOPED_TRACE(fmt::format("{} at {}, {}", ranch, halt.x, halt.z));
            Shared<Input>().SetScreenSize({540, 960});
            ASSERT_TRUE(RideTo(plate + kPlateAway));  // Off the plate, which opens once a visit.
            ASSERT_TRUE(RideTo(plate + halt));
            ASSERT_TRUE(RunUntil([&] { return banner.Object().LocalScale().x > 0.99f; }, 5));
            for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
                SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
                Shared<Input>().SetScreenSize(screen);
                RunFor(1);
                const Rect window = frame.ScreenArea();
                EXPECT_TRUE(Rect({0, 0}, screen).Contains(window.min) && Rect({0, 0}, screen).Contains(window.max));
                const Rect covered = BannerCover(frame);
                const Vec3 rider = The<MapPlayer>().Position();
                for (const Vec3& point :
                     {rider, rider + kUp * kRiderHeight, plate + Vec3(-kPlateHalf, 0, -kPlateHalf),
                      plate + Vec3(kPlateHalf, 0, -kPlateHalf), plate + Vec3(-kPlateHalf, 0, kPlateHalf),
                      plate + Vec3(kPlateHalf, 0, kPlateHalf)}) {
                    const Vec2 seen = Camera::Main().WorldToScreen(point);
                    EXPECT_FALSE(covered.Contains(seen)) << "covers " << seen.x << ", " << seen.y;
                }
                for (const Canvas* sign : Shared<Scenes>().FindAll<Canvas>()) {
                    if (!sign->KeepsOnScreen() || !sign->Object().IsActive()) continue;
                    for (const Text* label : sign->Object().FindAllInChildren<Text>()) {
                        const UiRect& rect = label->Object().Get<UiRect>();
                        if (!label->IsActiveAndEnabled() || rect.Object().WorldScale().x < 0.01f) continue;
                        const Rect area = rect.ScreenArea();
                        EXPECT_FALSE(covered.Overlaps(area))
                            << label->String() << " under the banner at " << area.min.x << ", " << area.min.y;
                    }
                }
            }
            Tap(The<MapLevelBanner>().CloseButton());
            RunFor(1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TexasAndArizona, MapBannerTest, testing::Values("Texas", "Arizona"));

/// Finishing the ranch of the parameter has opened the next one, or the grind level after the campaign's last: the
/// rider sets off facing its plate, which is on a tall, a very tall and a wide screen from the start, and gets there
/// in a straight line.
class MapLayoutTest : public MapTest, public testing::WithParamInterface<int> {};

TEST_P(MapLayoutTest, TheRanchJustOpenedLiesInSightOfTheRiderAndStraightAhead) {
    constexpr float kPlateReach = 1.5f;  // About half the drawn square.
    constexpr float kFacing = 30;        // Degrees either way.
    const int finished = GetParam();
    bool isLast = false;
    bool isNextBuilt = false;
    Start([&] {
        const LevelListSO& levels = Shared<Tuning>().Global().Get<LevelListSO>();
        isLast = finished == levels.GetLastIndex();
        isNextBuilt = isLast ? levels.GrindLevel.isBuilt : levels.Levels[finished + 1].isBuilt;
        SaveFile& save = SaveFile::Instance();
        save.level = finished;
        save.CreateCachedLevelData();
        save.newOpenedLevel = finished + 1;
        // As the last trolley leaves it: every ranch has a record and the campaign is passed.
        save.areAllLevelsPassed = isLast;
    });
    if (!isNextBuilt) GTEST_SKIP() << "the ranch after it is not built";
    if (isLast) The<MapController>().Show();
    WaitForMap();
    Vec3 plate;
    if (isLast) {
        const GrindLevelEnterPlate& grind = The<GrindLevelEnterPlate>();
        ASSERT_TRUE(grind.Object().IsActive());
        plate = grind.Position();
    } else {
        ASSERT_THAT(OfferedLevels(), testing::ElementsAre(finished + 1));
        const auto plates = Shared<Scenes>().FindAll<LevelEnterPlate>();
        plate = (*std::ranges::find(plates, finished + 1, &LevelEnterPlate::GetLevel))->Position();
    }

    const MapPlayer& rider = The<MapPlayer>();
    const Vec3 way = Flat(plate - rider.Position());
    EXPECT_GT(glm::dot(Normalized(way), Normalized(Flat(rider.Object().Forward()))), std::cos(glm::radians(kFacing)));
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        Shared<Input>().SetScreenSize(screen);
        RunFor(1);
        for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
            const Vec2 seen = Camera::Main().WorldToScreen(plate + corner * kPlateReach);
            EXPECT_TRUE(Rect({0, 0}, screen).Contains(seen))
                << "on " << screen.x << "x" << screen.y << " a corner shows at " << seen.x << ", " << seen.y;
        }
    }
    EXPECT_TRUE(RideTo(plate)) << "stopped short at " << glm::length(Flat(plate - rider.Position())) << " m";
}

/// The map's drawing as `map.yaml` gives it, in degrees: what the camera may show is the sea or one of its states.
class DrawnMap {
public:
    explicit DrawnMap(const GameObject& map) {
        const ContentNode plan = Shared<Content>().Load("map.yaml");
        _coast = Points(plan["coast"]);
        for (const char* key : {"regions", "surround"}) {
            for (const ContentNode& state : plan.Items(key)) _states.push_back(Points(state["border"]));
        }
        // Two ranches, apart in both directions, tie degrees to the places that the map is built at.
        const ContentNode regions = plan["regions"];
        const auto site = [&](int index) {
            const ContentNode region = regions.Items()[index];
            const Vec3 built = map.Child(region["name"].As<std::string>()).Position();
            return std::pair(region["site"].As<Vec2>(), Vec2(built.x, built.z));
        };
        const auto [texasDegrees, texas] = site(0);
        const auto [arizonaDegrees, arizona] = site(1);
        _origin = texas;
        _originDegrees = texasDegrees;
        _unitsPerDegree = (arizona - texas) / (arizonaDegrees - texasDegrees);
        _ground = map.Child(regions.Items()[0]["name"].As<std::string>()).Position().y;
        for (const ContentNode& trail : plan.Items("trails")) {
            _trails.emplace_back();
            for (const Vec2& degrees : Points(trail)) _trails.back().push_back(Ground(degrees));
        }
    }

    /// From each start to the plate of the ranch that opens after it, on the ground.
    const std::vector<std::vector<Vec3>>& Trails() const { return _trails; }

    bool IsDrawn(Vec3 ground) const {
        const Vec2 degrees = _originDegrees + (Vec2(ground.x, ground.z) - _origin) / _unitsPerDegree;
        return !Inside(_coast, degrees) ||
               std::ranges::any_of(_states, [&](const auto& state) { return Inside(state, degrees); });
    }

private:
    Vec3 Ground(Vec2 degrees) const {
        const Vec2 at = _origin + (degrees - _originDegrees) * _unitsPerDegree;
        return {at.x, _ground, at.y};
    }
    static std::vector<Vec2> Points(const ContentNode& list) {
        std::vector<Vec2> points;
        for (const ContentNode& item : list.Items()) points.push_back(item.As<Vec2>());
        return points;
    }
    static bool Inside(const std::vector<Vec2>& outline, Vec2 point) {
        bool inside = false;
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Vec2 a = outline[i];
            const Vec2 b = outline[j];
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
                inside = !inside;
            }
        }
        return inside;
    }

    std::vector<Vec2> _coast;
    std::vector<std::vector<Vec2>> _states;
    Vec2 _origin{0};
    Vec2 _originDegrees{0};
    Vec2 _unitsPerDegree{1};
    float _ground = 0;
    std::vector<std::vector<Vec3>> _trails;
};

TEST_P(MapLayoutTest, EveryScreenShowsTheLandGoingOnAndNoBareGround) {
    const int finished = GetParam();
    Start([&] {
        SaveFile& save = SaveFile::Instance();
        save.level = finished;
        save.CreateCachedLevelData();
        save.newOpenedLevel = finished + 1;
    });
    if (!RunUntil(MapController::IsOnMap, 5)) The<MapController>().Show();
    WaitForMap();
    const DrawnMap drawn(The<MapController>().Object());
    const float ground = The<MapPlayer>().Position().y;
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
        Shared<Input>().SetScreenSize(screen);
        RunFor(1);
        for (int row = 0; row <= 8; ++row) {
            for (int column = 0; column <= 4; ++column) {
                const Vec2 pixel = screen * Vec2(column / 4.f, row / 8.f);
                const Ray ray = Camera::Main().ScreenToRay(pixel);
                const Vec3 seen = ray.At((ground - ray.origin.y) / ray.direction.y);
                EXPECT_TRUE(drawn.IsDrawn(seen))
                    << "on " << screen.x << "x" << screen.y << " bare ground shows at " << pixel.x << ", " << pixel.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachRanch, MapLayoutTest, testing::Range(0, 5));

/// Where the camera shows a box in the world, in pixels.
Rect Seen(const Bounds& box) {
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z);
        const Vec2 pixel(Camera::Main().WorldToScreen(point));
        seen = {glm::min(seen.min, pixel), glm::max(seen.max, pixel)};
    }
    return seen;
}

/// Every 2 m along every trail of the map, and its end.
std::vector<Vec3> TrailHalts(const DrawnMap& drawn) {
    constexpr float kStep = 2;
    std::vector<Vec3> halts;
    for (const std::vector<Vec3>& trail : drawn.Trails()) {
        for (int leg = 0; leg + 1 < Count(trail); ++leg) {
            const float length = DistanceXZ(trail[leg], trail[leg + 1]);
            for (float along = 0; along < length; along += kStep) {
                halts.push_back(glm::mix(trail[leg], trail[leg + 1], along / length));
            }
        }
        halts.push_back(trail.back());
    }
    return halts;
}

/// From all round, a few metres off, and then straight at a point: in turn, eight times over.
std::vector<Vec3> RidesAt(Vec3 point) {
    constexpr int kWays = 8;
    constexpr float kFrom = 5;
    std::vector<Vec3> halts;
    for (int way = 0; way < kWays; ++way) {
        halts.push_back(point + Yaw(360.f / kWays * float(way)) * kForward * kFrom);
        halts.push_back(point);
    }
    return halts;
}

GameObject& ShownPin() {
    for (const MapLevelController* region : Shared<Scenes>().FindAll<MapLevelController>()) {
        GameObject& pin = region->Object().Child("Pin");
        if (pin.IsActive()) return pin;
    }
    throw std::runtime_error("no pin is shown");
}

/// Wherever the rider halts, round a plate, along the map's trails or up against the pin of the ranch that he is at, a
/// ranch's banner is up only near its plate, and the banner, the names of the ranches in sight, the plates, the pin and
/// the rider leave each other in sight on a tall, a very tall and a wide screen: just after Texas, with Arizona's plate
/// alone on offer, and back in Arizona after it, with Texas's and Oklahoma's.
class MapTrailTest : public MapTest, public testing::WithParamInterface<int> {};

TEST_P(MapTrailTest, WhereverTheRiderHaltsTheBannerTheNamesThePlatesThePinAndHeLeaveEachOtherInSight) {
    constexpr float kWithinReach = 3.6f;   // From a plate's middle: the banner that it opened is still up.
    constexpr float kBannerReach = 4;      // Beyond it, the banner has closed.
    constexpr float kGrid = 1.2f;          // Between the halts round a plate, across and along.
    constexpr Vec3 kPlateFront{0, 0, -5};  // Clear of its ranch, and of the banner's reach.
    constexpr float kActivation = 0.75f;   // Standing still on a plate, before it opens the banner.
    constexpr float kPlateHalf = 1.6f;     // Of the drawn square.
    constexpr float kRiderHeight = 2.4f;
    constexpr float kShownAway = 0.2f;  // Of a name's height in its place, below which it has gone.
    // Of the pin, that a name may cover where it has no short way off the pin and the rider both.
    constexpr float kPinHidden = 0.1f;
    // Of its size, so that its card titles are still no smaller than the notes of every other screen.
    constexpr float kSmallestBanner = 20.f / 24;
    if (GetParam() == 0) {
        OpenTheMapOnArizona();
    } else {
        OpenTheMapBackInArizona();
    }
    const DrawnMap drawn(The<MapController>().Object());
    const GameObject& pin = ShownPin();
    std::map<std::string, Vec3> plates;  // Those on offer, by their ranch.
    for (const LevelEnterPlate* plate : Shared<Scenes>().FindAll<LevelEnterPlate>()) {
        if (plate->Object().IsActive()) plates.emplace(plate->Object().Parent()->Name(), plate->Position());
    }
    ASSERT_EQ(Count(plates), GetParam() + 1);
    const auto fromPlate = [&](Vec3 point) {
        return std::ranges::min(plates | std::views::values |
                                std::views::transform([&](Vec3 plate) { return DistanceXZ(plate, point); }));
    };
    const UiRect& banner = The<MapLevelBanner>().Object().Get<UiRect>();
    // At its size, neither popping nor pulsing.
    const auto isBannerUp = [&] { return std::abs(banner.Object().LocalScale().x - 1) < 0.01f; };
    const auto openBanner = [&](Vec3 plate) {
        if (DistanceXZ(The<MapPlayer>().Position(), plate) > kBannerReach) std::ignore = RideTo(plate + kPlateFront);
        EXPECT_TRUE(RideTo(plate));
        RunFor(kActivation + kPopDuration);
    };

    // Round each plate, with its banner opened on it first; along the trails; and riding at the pin from all round,
    // though he never gets to the pin itself.
    struct Halt {
        Vec3 at;
        std::optional<Vec3> bannerOf;
    };
    std::vector<Halt> halts;
    for (const Vec3& plate : plates | std::views::values) {
        for (float x = -kWithinReach; x <= kWithinReach; x += kGrid) {
            for (float z = -kWithinReach; z <= kWithinReach; z += kGrid) {
                if (std::hypot(x, z) <= kWithinReach) halts.push_back({plate + Vec3(x, 0, z), plate});
            }
        }
    }
    const int near = Count(halts);
    const std::vector<Vec3> atPin = RidesAt(Flat(pin.Position()) + kUp * The<MapPlayer>().Position().y);
    const int pinRides = Count(atPin);
    for (const std::vector<Vec3>& list : {atPin, TrailHalts(drawn)}) {
        for (const Vec3& at : list) halts.push_back({at});
    }
    // Lower while the ranch has no earnings to show; its title and close button stick out.
    const UiRect& frame = banner.Object().FindInChildren<ScreenFit>()->Object().Get<UiRect>();
    const GameObject& land = The<MapController>().Object().Child("Landscape");
    int reached = 0;
    int reachedNear = 0;
    for (const auto& [halt, bannerOf] : halts) {
        if (bannerOf) openBanner(*bannerOf);
        // A trail may end on the plate of a ranch that is still shut, behind the boulders round it. Wherever he halts
        // short of where he rides, all must hold as well.
        const bool arrived = RideTo(halt);
        reached += arrived;
        reachedNear += arrived && bannerOf;
        if (!bannerOf && fromPlate(halt) < kPlateHalf) RunFor(kActivation + kPopDuration);
        for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
            const Vec3 rider = The<MapPlayer>().Position();
            SCOPED_TRACE(fmt::format("{}x{} at {:.1f}, {:.1f}", screen.x, screen.y, rider.x, rider.z));
            Shared<Input>().SetScreenSize(screen);
            RunFor(1);
            if (fromPlate(rider) > kBannerReach) {
                EXPECT_EQ(banner.Object().LocalScale().x, 0) << "the banner is up " << fromPlate(rider) << " m off";
            } else if (bannerOf) {
                ASSERT_TRUE(isBannerUp());
            }
            const Rect all({0, 0}, screen);
            const Vec2 feet(Camera::Main().WorldToScreen(rider));
            const Vec2 hat(Camera::Main().WorldToScreen(rider + kUp * kRiderHeight));
            const Rect shownPin = Seen(pin.Get<ModelRenderer>().WorldBounds());
            const float pinArea = shownPin.Size().x * shownPin.Size().y;
            // The middle and the four corners of each plate on offer.
            std::vector<std::pair<std::string, Vec2>> plateMarks;
            for (const auto& [ranch, plate] : plates) {
                plateMarks.emplace_back(ranch, Camera::Main().WorldToScreen(plate));
                for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)}) {
                    plateMarks.emplace_back(ranch, Camera::Main().WorldToScreen(plate + corner * kPlateHalf));
                }
            }
            const std::optional<Rect> covered = isBannerUp() ? std::optional(BannerCover(frame)) : std::nullopt;
            if (covered) {
                EXPECT_GT(frame.Object().Get<ScreenFit>().Fitted(), kSmallestBanner - 0.01f);
                EXPECT_TRUE(all.Contains(covered->min) && all.Contains(covered->max));
                EXPECT_FALSE(covered->Contains(feet) || covered->Contains(hat)) << "the banner covers the rider";
                EXPECT_FALSE(covered->Overlaps(shownPin)) << "the banner covers the pin";
                for (const auto& [ranch, mark] : plateMarks) {
                    EXPECT_FALSE(covered->Contains(mark)) << "the banner covers the plate of " << ranch;
                }
            }
            for (const GameObject* site : land.Children()) {
                const GameObject* sign = site->FindChild("Sign");
                if (!sign || !sign->IsActive()) continue;
                const std::optional<Rect> inPlace = sign->Get<Canvas>().SeenInPlace(Camera::Main());
                // By an edge of the screen it may go rather than shrink.
                if (!inPlace || !all.Contains(inPlace->min) || !all.Contains(inPlace->max)) continue;
                const UiRect& name = sign->FindInChildren<Text>()->Object().Get<UiRect>();
                const Rect shown = name.ScreenArea();
                // It gives way to the rider where he stands in its place, behind its ranch.
                const bool isOnRider = inPlace->Contains(feet) || inPlace->Contains(hat);
                EXPECT_TRUE(isOnRider || shown.Size().y > kShownAway * inPlace->Size().y)
                    << site->Name() << " has gone";
                EXPECT_TRUE(!covered || !covered->Overlaps(shown)) << site->Name() << " is under the banner";
                EXPECT_FALSE(shown.Contains(feet) || shown.Contains(hat)) << site->Name() << " covers the rider";
                const Rect overPin = shown.Intersection(shownPin);
                EXPECT_LE(overPin.IsEmpty() ? 0 : overPin.Size().x * overPin.Size().y, kPinHidden * pinArea)
                    << site->Name() << " covers the pin";
                for (const auto& [ranch, mark] : plateMarks) {
                    EXPECT_FALSE(shown.Contains(mark)) << site->Name() << " covers the plate of " << ranch;
                }
            }
        }
    }
    // Round a plate, only its ranch and the pin's footing are in his way.
    EXPECT_GE(reachedNear, near * 2 / 3);
    EXPECT_GE(reached - reachedNear, Count(halts) - near - pinRides / 2 - 2 * Count(drawn.Trails()));
}

INSTANTIATE_TEST_SUITE_P(AfterTexasAndAfterArizona, MapTrailTest, testing::Values(0, 1));

/// The ranch that the rider is at has its pin beside it. Wherever he halts, along the map's trails or riding straight
/// at the pin from all round, he and the pin never stand where one hides the other on a tall, a very tall and a wide
/// screen.
class MapPinTest : public MapTest, public testing::WithParamInterface<int> {};

TEST_P(MapPinTest, TheRiderAndThePinOfHisRanchNeverHideEachOther) {
    constexpr float kRiderHeight = 2.4f;
    const int level = GetParam();
    Start([level] {
        SaveFile& save = SaveFile::Instance();
        save.level = level;
        save.CreateCachedLevelData();
    });
    The<MapController>().Show();
    WaitForMap();
    const GameObject& pin = ShownPin();
    std::vector<Vec3> halts = RidesAt(Flat(pin.Position()) + kUp * The<MapPlayer>().Position().y);
    const std::vector<Vec3> trails = TrailHalts(DrawnMap(The<MapController>().Object()));
    halts.insert(halts.end(), trails.begin(), trails.end());
    for (const Vec3& halt : halts) {
        std::ignore = RideTo(halt);
        for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1280, 720)}) {
            const Vec3 rider = The<MapPlayer>().Position();
            SCOPED_TRACE(fmt::format("{}x{} at {:.1f}, {:.1f}", screen.x, screen.y, rider.x, rider.z));
            Shared<Input>().SetScreenSize(screen);
            RunFor(0.5f);
            const Rect shownPin = Seen(pin.Get<ModelRenderer>().WorldBounds());
            const Rect shownRider = Seen(The<MapPlayer>().Object().Get<Collider>().WorldBounds());
            const Vec2 feet(Camera::Main().WorldToScreen(rider));
            const Vec2 hat(Camera::Main().WorldToScreen(rider + kUp * kRiderHeight));
            EXPECT_FALSE(shownPin.Contains(feet) || shownPin.Contains(hat)) << "the pin hides the rider";
            EXPECT_FALSE(shownRider.Contains(shownPin.Center())) << "the rider hides the pin";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TexasArizonaAndOklahoma, MapPinTest, testing::Values(0, 1, 2));

using IncomeTest = support::ServicesTest;

TEST_F(IncomeTest, WholeHoursAccrueUpToTheLimit) {
    BuildAllOfTexas();
    const OfflineIncomeCalculator income(0);
    const int rate = income.GetHourAmount();
    const int limit = income.GetMaxAmount();
    ASSERT_GT(rate, 0);
    struct Case {
        int stored;
        std::chrono::minutes away;
        int earned;
        bool restartsClock;
    };
    LevelData& record = SaveFile::Instance().GetLevelData();
    for (const Case& c : {Case{0, 59min, 0, false}, Case{0, 179min, 2 * rate, true}, Case{limit - 1, 3h, limit, true},
                          Case{limit, 10min, limit, true}, Case{3, -5h, 3, false}}) {
        income.RestartClock();
        const double before = record.LastOfflineIncomeTime;
        record.OfflineIncomeAmount = c.stored;
        platform::Installed<platform::SimulatedClock>().Skip(c.away);
        income.CalculateIncome();
        EXPECT_EQ(record.OfflineIncomeAmount, c.earned) << c.away.count();
        EXPECT_EQ(record.LastOfflineIncomeTime != before, c.restartsClock) << c.away.count();
    }
}

TEST_F(IncomeTest, OnlyARanchThatIsNotBeingPlayedEarns) {
    BuildAllOfTexas();
    Instantiate([](GameObject& self) { self.Add<OnlineIncomeCalculator>(); });
    const OfflineIncomeCalculator income(0);
    for (int played : {0, 1}) {
        SaveFile::Instance().level = played;
        platform::Installed<platform::SimulatedClock>().Skip(1h);
        RunFor(11);
        income.CalculateIncome();
        EXPECT_EQ(income.GetStoredAmount(), played * income.GetHourAmount());
    }
}

}  // namespace
}  // namespace meta
