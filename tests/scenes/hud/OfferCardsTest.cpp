/*
 * Checks how the HUD lays out offer cards when the screen has room for just one. The test fills
 * the screen except for one gap, hands over three cards, and then hides the first to see the
 * second move into its place.
 */
#include "ads/offers/OfferCardRow.h"
#include "ads/offers/RewardedView.h"
#include "scenes/hud/HudTest.h"
#include "scenes/ui/Widgets.h"

namespace scenes {
namespace {

TEST_F(HudTest, OfferCardsStandUnderTheRoundButtonsAndThoseGivenLastGiveWayWhereThereIsNoRoomForThem) {
    constexpr Vec2 kCard{128, 136};
    Shared<Input>().SetScreenSize({540, 960});
    Hud& hud = *Find<Hud>();
    Button* lowest = nullptr;
    for (int button = 0; button < 4; ++button) lowest = &hud.AddRoundButton({});
    // All but a place at the right edge under the round buttons is taken.
    const Vec2 units = Input::ScreenSize() / Canvas::ScaleFactor();
    // The two groups below leave a strip 150 units wide at the right edge and above the lowest 600
    // units. A card of 128 by 136 fits there once, with 22 units to spare across.
    ui::Parent screen = hud.Screen();
    hud.KeepOffersClearOf(
        ui::Group(screen, UiPlace::At(anchor::kLeft, {(units.x - 150) / 2, 0}, {units.x - 150, units.y})));
    hud.KeepOffersClearOf(ui::Group(screen, UiPlace::At(anchor::kBottom, {0, 300}, {units.x, 600})));

    std::vector<ads::OfferCardRow::Card> given;
    std::vector<ads::RewardedView*> cards;
    for (const RewardedType type :
         {RewardedType::ProductivityBoost, RewardedType::EndlessStack, RewardedType::FeedAll}) {
        UiRect& card = ui::Group(screen, UiPlace::Centered(kCard));
        cards.push_back(&card.Object().Add<ads::RewardedView>(type));
        // The row gets the cards in this order, and the order decides which of them keeps its
        // place when room is short.
        given.push_back({.view = *cards.back(), .group = card.Object().Add<CanvasGroup>()});
    }
    hud.PlaceOfferCards(hud.Object().Add<ads::OfferCardRow>({.cards = std::move(given), .size = kCard}));
    // All three ask to be shown, so a card that stays hidden does so for want of room.
    for (ads::RewardedView* card : cards) card->Show();
    RunFor(0.5f);

    const auto area = [](const ads::RewardedView& card) { return card.Object().Get<UiRect>().ScreenArea(); };
    const auto shows = [](const ads::RewardedView& card) {
        const CanvasGroup& group = card.Object().Get<CanvasGroup>();
        // Both are needed: a card that is invisible but still blocks input would swallow touches,
        // and one that is visible but doesn't block would let them through.
        return group.Alpha() > 0 && group.BlocksInput();
    };
    const Rect first = area(*cards[0]);
    EXPECT_TRUE(shows(*cards[0]));
    // Screen heights grow upwards, so the card's top edge has to lie below the bottom edge of the
    // last round button.
    EXPECT_LT(first.max.y, lowest->Object().Get<UiRect>().ScreenArea().min.y);
    EXPECT_NEAR(first.max.x, Input::ScreenSize().x, 10);
    EXPECT_FALSE(shows(*cards[1]));
    EXPECT_FALSE(shows(*cards[2]));

    // Once the first has gone, the next takes its place.
    cards[0]->Hide(0);
    RunFor(0.5f);
    EXPECT_TRUE(shows(*cards[1]));
    // The areas are compared exactly: the second card takes the very place that the first one
    // left.
    EXPECT_EQ(area(*cards[1]), first);
    EXPECT_FALSE(shows(*cards[2]));
}

}  // namespace
}  // namespace scenes
