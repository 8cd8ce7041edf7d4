/*
 * Sends the hero into the skins house for one purchase when his nuggets cover something there.
 * VisitSkinsHouse decides whether the trip is worth queuing, and the queued errand runs Shop at
 * the portal. Both rely on Affordable, which is asked again inside, so the item is chosen from the
 * state at that moment.
 */
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "level/player/Player.h"
#include "meta/skins/SkinData.h"
#include "meta/skinshouse/SkinsHouse.h"
#include "meta/skinshouse/SkinsShop.h"
#include "playtest/Chores.h"

namespace tools {
namespace {

constexpr float kWaitForShop = 30;
constexpr float kWaitForButton = 3;
constexpr float kWaitForWayOut = 30;
/// The first visit to a ranch's skins house is counted under this key.
constexpr std::string_view kVisitKey = "Visit main house";

/// The cheapest outfit or coat that the nuggets in hand buy, if any.
meta::SkinItem* Affordable(const meta::SkinsUIController& shop) {
    meta::SkinItem* cheapest = nullptr;
    for (const auto* items : {&shop.PlayerItems(), &shop.HorseItems()}) {
        for (const Handle<meta::SkinItem>& item : *items) {
            // Owned items are passed over, and the strict comparison below keeps the first of
            // equally priced ones: with costs 80, 50 and 50 the second item wins. Outfits are
            // scanned before coats, so an outfit wins a tie.
            if (item->AlreadyBought() || !item->CanBuy()) continue;
            if (!cheapest || item->Cost() < cheapest->Cost()) cheapest = item.Get();
        }
    }
    return cheapest;
}

void Shop(Hands& hands) {
    const Handle<meta::SkinsUIController> shop = Shared<meta::SkinsUIControllerRefSO>().Instance();
    if (!shop || !hands.WaitUntil([&] { return shop->IsEntered(); }, kWaitForShop)) return;
    hands.Wait(1);
    if (meta::SkinItem* item = Affordable(*shop)) {
        const bool horse = std::ranges::any_of(shop->HorseItems(), [&](const auto& each) { return each == item; });
        // A coat's button is tapped only after switching to the horse panel; for an outfit no tab
        // is touched.
        if (horse) hands.Tap(shop->TabButton(meta::SkinsUIController::Panel::Horse), kWaitForButton);
        hands.Wait(0.5f);
        hands.Tap(item->ClickButton(), kWaitForButton);
        // The action button is fetched after the item is tapped and may be null, in which case
        // nothing is bought and he still leaves.
        if (Button* buy = shop->ActionButton()) hands.Tap(*buy, kWaitForButton);
        hands.Wait(1);
    }
    hands.Tap(shop->ExitButton(), kWaitForButton);
    hands.WaitUntil([] { return !Hero().IsInSkinsHouse(); }, kWaitForWayOut);
}

}  // namespace

void VisitSkinsHouse(const Survey& /*ranch*/, Errands& errands) {
    const Handle<meta::SkinsHouseController> house = Shared<meta::SkinsHouseControllerRefSO>().Instance();
    if (!house || !house->IsShown() || Hero().IsInSkinsHouse()) return;
    if (core::SaveFile::Instance().GetProgress(kVisitKey) > 0) return;
    // He goes in once his nuggets buy something there.
    const Handle<meta::SkinsUIController> shop = Shared<meta::SkinsUIControllerRefSO>().Instance();
    if (!shop || !Affordable(*shop)) return;
    // Being counted is not enough to finish: he must also be outside again, which is why Shop ends
    // by waiting for the exit.
    errands.push_back(
        {.name = "visit the skins house",
         .place = house->PortalEnter().Zone(),
         .isDone = [] { return core::SaveFile::Instance().GetProgress(kVisitKey) > 0 && !Hero().IsInSkinsHouse(); },
         .patience = 6,
         .act = Shop});
}

}  // namespace tools
