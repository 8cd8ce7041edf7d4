/*
 * Claims finished missions and the calendar's reward, in two stages. An errand is added while the
 * notice on the missions house's sign is shown, and leads to the plate there; once the shop has
 * opened, the errand's action claims what is on offer. The claiming works on a shop that is
 * already open, so it can also be called without the errand. It finds tabs and buttons anew before
 * use, because taps and waits let the screen change.
 */
#include "ads/shop/Shop.h"
#include "engine/ui/Button.h"
#include "level/plates/ActivationPlate.h"
#include "meta/dioramas/DioramasRoot.h"
#include "playtest/Chores.h"
#include "progression/daily/DailyMissionsView.h"
#include "progression/daily/DailyReward.h"

namespace tools {
namespace {

constexpr float kWaitForButton = 3;
constexpr float kWaitForShop = 6;
/// Long enough for a claim's badges to fly in.
constexpr float kWaitForBadges = 1.5f;

// A missing mark counts as not shown, so the result of FindChild can be passed straight in.
bool IsShown(const GameObject* mark) {
    return mark && mark->IsActive();
}

/// A tab of the open shop, by its title, and whether its mark asks for attention.
Button* ShopTab(const char* title) {
    const Handle<ads::ShopPanel> shop = Shared<ads::ShopPanelRefSO>().Instance();
    if (!shop || !shop->IsOpen()) return nullptr;
    for (Button* button : shop->Object().FindAllInChildren<Button>()) {
        if (button->Object().Name() == title && button->IsReachable()) return button;
    }
    return nullptr;
}

bool TabAsks(const Button* tab) {
    return tab && IsShown(tab->Object().FindChild("Notice"));
}

// Empty also when the missions' page isn't on show, which the caller takes as a reason to tap the
// tab if its mark asks.
std::vector<Button*> ClaimButtonsInSight() {
    std::vector<Button*> buttons;
    const Handle<progression::DailyMissionsView> view = Shared<progression::DailyMissionsViewRefSO>().Instance();
    if (!view || !view->Object().IsActive()) return buttons;
    for (const Handle<progression::DailyMissionView>& row : view->Slots()) {
        Button& claim = row->ClaimButton().GetButton();
        if (claim.Object().IsActive() && claim.IsReachable()) buttons.push_back(&claim);
    }
    return buttons;
}

Button* CalendarClaimInSight() {
    const Handle<progression::DailyRewardUI> calendar = Shared<progression::DailyRewardUIRefSO>().Instance();
    if (!calendar || !calendar->IsShown()) return nullptr;
    Button& claim = calendar->ClaimButton();
    // A button in view may still refuse input, so both tests must pass before it counts as a
    // claim.
    return claim.IsInteractable() && claim.IsReachable() ? &claim : nullptr;
}

}  // namespace

bool ClaimWhatTheShopOffers(Hands& hands) {
    bool claimed = false;
    if (Button* tab = ShopTab("shop.missions_tab"); TabAsks(tab) && ClaimButtonsInSight().empty()) {
        hands.Tap(tab, kWaitForButton);
        hands.Wait(0.5f);
    }
    // The list is gathered again after each claim, as the rows may change under it. A failed tap
    // must leave the loop, or the same button could be tried without end.
    for (std::vector<Button*> claims = ClaimButtonsInSight(); !claims.empty(); claims = ClaimButtonsInSight()) {
        if (!hands.Tap(claims.front(), kWaitForButton)) break;
        hands.Wait(kWaitForBadges);
        claimed = true;
    }
    if (Button* tab = ShopTab("shop.daily_tab"); TabAsks(tab) && !CalendarClaimInSight()) {
        hands.Tap(tab, kWaitForButton);
        hands.Wait(0.5f);
    }
    if (Button* claim = CalendarClaimInSight()) {
        hands.Tap(claim, kWaitForButton);
        hands.Wait(1);
        claimed = true;
    }
    return claimed;
}

void ClaimDailyMissions(const Survey& ranch, Errands& errands) {
    const progression::DailyMissionsHouse* house = ranch.First<progression::DailyMissionsHouse>();
    if (!house) return;
    GameObject* board = house->Object().FindChild("House");
    const GameObject* sign = board ? board->FindChild("Claim sign") : nullptr;
    if (!IsShown(sign ? sign->FindChild("Notice") : nullptr)) return;
    auto* plate = board->FindInChildren<level::ActivationPlate>();
    if (!plate) return;
    errands.push_back({.name = "claim the daily missions",
                       .place = plate->Object(),
                       .isDone =
                           [] {
                               const Handle<ads::ShopPanel> shop = Shared<ads::ShopPanelRefSO>().Instance();
                               return shop && shop->IsOpen();
                           },
                       .patience = 4,
                       .act =
                           [](Hands& hands) {
                               const Handle<ads::ShopPanel> shop = Shared<ads::ShopPanelRefSO>().Instance();
                               // Arrival on the plate can come before the shop is open, and the
                               // tabs are found only in an open one.
                               if (!shop || !hands.WaitUntil([&] { return shop->IsOpen(); }, kWaitForShop)) return;
                               hands.Wait(0.5f);
                               ClaimWhatTheShopOffers(hands);
                           }});
}

}  // namespace tools
