/*
 * Runs the HUD on a loaded level and checks where its signs stand, what its counters say and how
 * its texts and tool bar react. Geometry is compared in screen pixels after the layout has had
 * frames to settle. The other tests change shared values such as money, badges, experience or
 * tools and look for the resulting words, saved values and reported events. Several depend on
 * time, since counters run up and notices and the tool grid go away by themselves.
 */
#include "core/events/Channels.h"
#include "core/inventory/InventoryViews.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/xp/XpController.h"
#include "core/xp/XpLevelsSO.h"
#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "engine/ui/UiSystem.h"
#include "scenes/hud/HudTest.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

TEST_F(HudTest, BubblesOverSomeoneAtTheEdgeOrUnderTheHudKeepInSightOffItAndByTheirOwnersWithTheirTailsAtThem) {
    Camera& camera = Camera::Main();
    const Vec2 screen = camera.PixelSize();
    const UiRect& added = Find<Hud>()->AddRoundButton({}).Object().Get<UiRect>();
    RunFrames();  // Until the button has its place among the others.
    const Rect button = added.ScreenArea();
    // How wide a bubble would be seen were it neither slid nor shrunk.
    const auto wholeWidth = [&](const Canvas& sign, const UiRect& body) {
        // The matrix the sign would have if it merely faced the camera, without the shift or
        // shrinking that keeps it in sight.
        const Mat4 unmoved = sign.DrawMatrix(camera.Object().Rotation());
        const auto seen = [&](Vec2 share) {
            // Takes a point of the body from its share of the area into the world, from there into
            // the sign's own space, and through the unmoved matrix to the screen.
            const Vec3 onSign = sign.Object().ToLocal(body.Object().ToWorld(Vec3(body.Area().At(share), 0)));
            return Vec2(camera.WorldToScreen(unmoved * Vec4(onSign, 1)));
        };
        return seen(anchor::kRight).x - seen(anchor::kLeft).x;
    };
    // `Whole` asks for full size within one percent and `Shrunk` for a tenth to 95 percent, while
    // `Any` leaves the size open where the space near a button decides it.
    enum class Seen { Whole, Shrunk, Any };
    struct Case {
        std::string where;
        Vec2 owner;  ///< Where the owner is seen, in pixels.
        Seen seen;
    };
    // Pixels count upwards, so a place under a button lies below its `min.y`.
    const std::vector<Case> cases{{"at the right edge", {screen.x - 4, screen.y * 0.5f}, Seen::Whole},
                                  {"at the left edge", {4, screen.y * 0.4f}, Seen::Whole},
                                  {"past the right edge", {screen.x + 40, screen.y * 0.45f}, Seen::Shrunk},
                                  {"under a button", {button.Center().x, button.min.y - 20}, Seen::Any},
                                  {"well under a button", {button.Center().x, button.min.y - 100}, Seen::Whole},
                                  {"beside a button", {button.min.x - 30, button.Center().y - 40}, Seen::Any}};
    for (const bool round : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE((round ? "Round bubble " : "Bubble ") + c.where);
            // Placed 20 away from the camera on the line through the wanted pixel, so the owner is
            // seen exactly there.
            GameObject& owner = Shared<Scenes>().ActiveRoot().AddChild("Owner", camera.ScreenToWorld({c.owner, 20}));
            Canvas& sign = ui::Sign(owner, kZero);
            // The two kinds are built differently: the frame of a round bubble is found through
            // the parent of what `IconBubble` returns, while `Bubble` returns its body directly.
            const UiRect& body = round ? *ui::IconBubble(sign, {}).Object().Parent()->Find<UiRect>()
                                       : ui::Bubble(sign, {420, 130}).Object().Get<UiRect>();
            const UiRect& tail = *body.Object().Children().front()->Find<UiRect>();
            RunFrames(2);

            const Rect seen = body.ScreenArea();
            // The seen width over the width it would have at full size; 1 means not shrunk and 0.5
            // means half size.
            const float shown = seen.Size().x / wholeWidth(sign, body);
            if (c.seen == Seen::Whole) {
                EXPECT_NEAR(shown, 1, 0.01f);
            } else if (c.seen == Seen::Shrunk) {
                EXPECT_TRUE(shown > 0.1f && shown < 0.95f) << shown;
            }
            // Only an `Any` case gets here without having failed, since the other two have already
            // asked for a visible size. There is nothing left to measure, so the owner is removed
            // and the next case begins.
            if (seen.Size().x < 1) {  // Gone while there is no room for it by its owner.
                owner.Destroy();
                RunFrames();
                continue;
            }
            EXPECT_GT(shown, 0.49f) << "shown as a speck";
            EXPECT_TRUE(Rect({0, 0}, screen).Contains(seen.min) && Rect({0, 0}, screen).Contains(seen.max));
            for (const Rect& hud : Shared<UiSystem>().SignFreeAreas()) {
                EXPECT_FALSE(seen.Overlaps(hud)) << "under the HUD at " << hud.min.x << ", " << hud.min.y;
            }
            // A round bubble's picture has room for its tail below its point; any bubble may sit a margin low.
            EXPECT_FALSE(seen.min.x < c.owner.x && c.owner.x < seen.max.x &&
                         seen.min.y < c.owner.y - 0.2f * seen.Size().y)
                << "covers its owner";
            const Vec2 nearest = glm::clamp(c.owner, seen.min, seen.max);
            // The owner is first brought onto the screen, because one of them stands 40 pixels
            // past its edge. The allowed distance is the shorter side at full size: a bubble seen
            // 200 by 60 at half scale may be up to 60 / 0.5 = 120 pixels away.
            EXPECT_LT(glm::distance(nearest, glm::clamp(c.owner, Vec2(0), screen)),
                      std::min(seen.Size().x, seen.Size().y) / shown)
                << "far from its owner";
            const bool tailShows = tail.Object().WorldScale().y > 0;
            if (!tailShows) {
                // A tail may be missing only where the bubble reaches below its owner and has
                // nothing to point down at.
                EXPECT_LT(seen.min.y, c.owner.y) << "the tail is gone though the owner is not covered";
            } else if (round) {
                const Vec2 tip = tail.ScreenPoint(art::sprites::kBubbleTailTip);
                // The tail of a round bubble has to touch its owner within 2 pixels, whereas that
                // of a plain one only slides along the bottom towards him, within a fifth of the
                // width.
                EXPECT_NEAR(tip.x, c.owner.x, 2);
                EXPECT_NEAR(tip.y, c.owner.y, 2);
            } else {
                EXPECT_NEAR(tail.ScreenPoint(anchor::kBottom).x, nearest.x, 0.2f * seen.Size().x);
            }
            owner.Destroy();
            RunFrames();
        }
    }
}

TEST_F(HudTest, TheNoticeUnderEachCounterLeavesEveryOtherCounterClear) {
    const std::vector<MoneyChangedNotificationUI*> notices = Shared<Scenes>().FindAll<MoneyChangedNotificationUI>();
    ASSERT_EQ(notices.size(), 4);
    // All are brought to full size before any is measured, since an area taken at another scale
    // would not show what it covers.
    for (MoneyChangedNotificationUI* notice : notices) notice->Object().SetLocalScale(1.f);  // As they show.
    for (const MoneyChangedNotificationUI* notice : notices) {
        const Rect hanging = notice->Object().Get<UiRect>().ScreenArea();
        for (const MoneyChangedNotificationUI* other : notices) {
            const GameObject& counter = *other->Object().Parent();
            // A notice hangs from its own counter, so only the other three are compared.
            if (other == notice) continue;
            EXPECT_FALSE(hanging.Overlaps(counter.Get<UiRect>().ScreenArea()))
                << notice->Object().Parent()->Name() << " over " << counter.Name();
        }
    }
}

TEST_F(HudTest, AFailingListenerIsReportedAndTheOthersStillHear) {
    std::string heard;
    auto& channel = Shared<ProgressEvent>();
    // Subscribed first, so its exception comes before the second listener's turn. Both belong to
    // the same owner, and the later subscription does not replace the earlier.
    channel.Subscribe(this, [] { throw std::runtime_error("Broken"); });
    channel.Subscribe(this, [&](const std::string& key) { heard = key; });
    channel.Invoke("Well");

    // Tells the fixture that one reported failure belongs to this test.
    expectedFailures = 1;
    EXPECT_EQ(heard, "Well");
    EXPECT_EQ(Reported("Error").at(0).parameters.At("Event"), "Broken");
}

TEST_F(HudTest, MoneyIsCountedUpAndItsChangesAreSummedBySign) {
    auto& money = Shared<MoneySO>();
    money.Add(50);
    money.Add(30);
    RunFor(0.4f);
    EXPECT_TRUE(Shown("+80"));
    // The notice shows the whole sum at once, while the counter is still on its way up to 80.
    EXPECT_FALSE(Shown("80"));

    money.Take(20);
    // A change of sign starts a new sum: the notice says -20 and not +60, although the saved money
    // is 60 immediately.
    EXPECT_TRUE(Shown("-20"));
    EXPECT_EQ(Save().money(), 60);
    RunFor(1.1f);
    EXPECT_TRUE(Shown("60"));
    EXPECT_FALSE(Shown("-20"));

    // With 60 already there the sum would overflow an `int`; it stops at the largest value
    // instead.
    money.Add(std::numeric_limits<int>::max());
    EXPECT_EQ(money.Value(), std::numeric_limits<int>::max());
}

TEST_F(HudTest, TheBadgeCounterAppearsWithTheFirstBadgeAndStays) {
    Shared<SheriffBadgesSO>().SetValue(0);
    EXPECT_FALSE(Find<SheriffBadgesView>()->Object().IsActive());

    Shared<SheriffBadgesSO>().Add(1);
    EXPECT_TRUE(Find<SheriffBadgesView>()->Object().IsActive());
    // The count is back at 0 before the level loads again, so the counter stays for a badge once
    // earned and not for one in hand.
    Shared<SheriffBadgesSO>().Take(1);
    LoadLevel();
    EXPECT_TRUE(Find<SheriffBadgesView>()->Object().IsActive());
    EXPECT_FALSE(Find<RvTicketsView>()->Object().IsActive());
}

TEST_F(HudTest, DebugButtonsWorkOnceThePanelIsUnfolded) {
    Tap(Shown("DEV"));
    Tap(Shown("+10k"));
    Tap(Shown("+0.5"));
    EXPECT_EQ(Save().money(), 10000);
    EXPECT_EQ(Time::Scale(), 1.5f);
}

TEST_F(HudTest, AFullBarGivesOneLevelAndOnlyRewardedLevelsGiveATitle) {
    // The first entry belongs to level 2 and the second to level 3; the latter has no reward and
    // so gives no title.
    Shared<XpLevelsSO>().List = {{"Cowpoke", XpRewardType::Money}, {"Drover", XpRewardType::None}};
    XpController::AddXp(99);
    EXPECT_TRUE(Shown("99 / 100") && Shown("Greenhorn"));

    // 99 + 250 would be enough for three levels, but one call gives a single level and empties the
    // bar, dropping the surplus.
    XpController::AddXp(250);
    EXPECT_TRUE(Shown("0 / 100") && Shown("2") && Shown("Cowpoke"));
    EXPECT_EQ(Reported("XP").at(0).parameters.At("XP_Level"), "2");

    XpController::AddXp(100);
    XpController::AddXp(100);  // Past the end of the list.
    Shared<LocalizerSyncer>().ChangeLanguage(SystemLanguage::German);
    EXPECT_TRUE(Shown("4") && Shown("Kuhhirte"));
    // The save keeps the English wording, while the HUD translates it when it is shown, so
    // changing the language leaves the record alone.
    EXPECT_EQ(Save().xpData.HeroName, "Cowpoke");
}

TEST_F(HudTest, TextsAreFoundByIdOrWordingAndFallBackToEnglish) {
    auto& localizer = Shared<LocalizerSyncer>();
    const auto add = [&](const char* yaml) { localizer.AddTexts(ContentNode::Parse(yaml, "test.yaml")); };
    // `b` and `c` share their English wording, but `b` has an empty French text, which makes the
    // fallback visible below.
    add(R"({a: {en: "Howdy, {0} {x}", fr: "Salut, {0} {x}"}, b: {en: Yeehaw, fr: ""}, c: {en: Yeehaw, fr: Youpi}})");
    localizer.ChangeLanguage(SystemLanguage::French);

    std::string text;
    EXPECT_TRUE(localizer.GetLocalizationById("a", text, {"Joe"}));
    // Only the numbered placeholder is filled in; `{x}` is left as written.
    EXPECT_EQ(text, "Salut, Joe {x}");
    EXPECT_FALSE(localizer.GetLocalizationById("nowhere", text));
    EXPECT_EQ(text, "nowhere");
    EXPECT_EQ(localizer.GetLocalizationByValue("Howdy, {0} {x}", true), "Salut, {0} {x}");
    // The hyphen and the digit do not hinder the match. `b` is found before `c`, and its empty
    // French text gives way to the English one.
    EXPECT_EQ(localizer.GetLocalizationByValue("Yee-haw2", true), "Yeehaw");
    // A wording that is not known comes back without its digits and punctuation, but with its
    // space.
    EXPECT_EQ(localizer.GetLocalizationByValue("Well, 2-3", true), "Well ");

    // Refused are an id already in use, a text without English and a language code that is not
    // known.
    for (const char* broken : {"{a: {en: Taken}}", "{d: {fr: Seul}}", "{e: {en: Typo, ge: Tippfehler}}"}) {
        EXPECT_THROW(add(broken), ContentError) << broken;
    }
}

TEST_F(HudTest, TheToolBarOpensFromTheSecondToolOnWithTheLastUsedAtTheBottomLeft) {
    using enum InventoryItemsFlags;
    const auto* button = Find<LastUsedItemView>();
    const GameObject& grid = Find<AllItemsView>()->Object();
    const auto placeOf = [&](InventoryItemsFlags tool) {
        for (const auto* view : grid.FindAllInChildren<InventoryItemView>()) {
            if (view->Item() == tool && view->Active()) return view->Object().Get<UiRect>().AnchoredPosition();
        }
        // No tool has its place at zero, so this value makes a comparison fail when a tool is not
        // shown.
        return Vec2(0);
    };
    EXPECT_FALSE(button->Object().IsActive());

    InventoryHelper::PickUpItem(Shovel);
    RunFor(0.4f);
    Tap(button);
    EXPECT_TRUE(button->Object().IsActive());
    // With one tool there is nothing to choose from, so the tap leaves the grid closed.
    EXPECT_FALSE(grid.IsActive());

    for (const auto tool : {Pickaxe, Lasso, Pen}) InventoryHelper::PickUpItem(tool);
    Tap(button);
    EXPECT_TRUE(grid.IsActive());
    // The pen, picked up last, takes the bottom left, and the shovel, picked up first, lands a
    // column and a row further, 130 away each way.
    EXPECT_EQ(placeOf(Pen), Vec2(70, 80));
    EXPECT_EQ(placeOf(Shovel), Vec2(200, 210));

    InventoryHelper::PickUpItem(FishingRod);
    // The open grid rearranges itself for the fifth tool, and the lasso moves to a third row at 80
    // + 2 * 130 = 340.
    EXPECT_EQ(placeOf(Lasso), Vec2(70, 340));
    // Left untouched for about five seconds, the grid closes by itself and the button stays.
    RunFor(5.1f);
    EXPECT_TRUE(button->Object().IsActive());
    EXPECT_FALSE(grid.IsActive());
}

}  // namespace
}  // namespace scenes
