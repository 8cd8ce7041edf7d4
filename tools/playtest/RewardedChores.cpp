#include "ads/offers/DefaultRvWorkerSpot.h"
#include "ads/offers/RewardedPanel.h"
#include "engine/ui/Button.h"
#include "platform/desktop/DesktopAdverts.h"
#include "playtest/Chores.h"
#include "rewarded/boots/GoldenBoots.h"
#include "rewarded/construction/ConstructionResources.h"
#include "rewarded/sheriff/Sheriff.h"

namespace tools {
namespace {

/// A video and its closing.
constexpr float kWaitForAdvert = platform::DesktopAdverts::kDuration + 2;
constexpr float kWaitForOffer = 3;
constexpr float kWaitForButton = 2;

/// Once he stands on the offer, its popup opens: he takes it, with a ticket when he has one.
void TakeOffer(Hands& hands) {
    const Handle<ads::RewardedPanel> panel = Shared<ads::RewardedPanelRefSO>().Instance();
    if (!panel ||
        !hands.WaitUntil([panel] { return !panel || panel->RewardedOfferView().IsOpened(); }, kWaitForOffer)) {
        return;
    }
    const ads::OfferWindow& offer = panel->RewardedOfferView().Window();
    Button& accept = offer.TicketButton().IsReachable() ? offer.TicketButton() : offer.AcceptButton();
    hands.Tap(&accept, kWaitForButton);
    hands.WaitUntil([panel] { return !panel || !panel->IsOfferOpened(); }, kWaitForAdvert);
}

void AddOffer(Errands& errands, GameObject& place, std::string name, Hands::Condition isDone) {
    errands.push_back({.name = std::move(name), .place = place, .isDone = std::move(isDone), .act = TakeOffer});
}

}  // namespace

void TakeWorldOffers(const Survey& ranch, Errands& errands) {
    for (ads::DefaultRvWorkerSpot* spot : ranch.All<ads::DefaultRvWorkerSpot>()) {
        if (!spot->IsVisible() || spot->IsActive()) continue;
        const Handle<ads::DefaultRvWorkerSpot> handle = spot;
        AddOffer(errands, spot->Object(), "hire " + spot->Object().Path(),
                 [handle] { return !handle || handle->IsActive() || !handle->IsVisible(); });
    }
    for (rewarded::Sheriff* sheriff : ranch.All<rewarded::Sheriff>()) {
        if (!sheriff->IsShowing() || sheriff->IsEnabled()) continue;
        const Handle<rewarded::Sheriff> handle = sheriff;
        AddOffer(errands, sheriff->Object(), "hire the sheriff",
                 [handle] { return !handle || handle->IsEnabled() || !handle->IsShowing(); });
    }
    for (rewarded::ConstructionResourcePile* pile : ranch.All<rewarded::ConstructionResourcePile>()) {
        if (!pile->Visible()) continue;
        const Handle<rewarded::ConstructionResourcePile> handle = pile;
        AddOffer(errands, pile->Object(), "take the pile of " + NameOf(pile->Type()),
                 [handle] { return !handle || !handle->Visible(); });
    }
    // A pair of boots, while he has none on, with a picture of where it stands.
    const Handle<rewarded::GoldenBoots> boots = Shared<rewarded::GoldenBootsRefSO>().Instance();
    if (boots && boots->Active()) return;
    for (rewarded::GoldenBootsPickUp* pickup : ranch.All<rewarded::GoldenBootsPickUp>()) {
        if (!pickup->IsShowing()) continue;
        const Handle<rewarded::GoldenBootsPickUp> handle = pickup;
        AddOffer(errands, pickup->Object(), "put on " + pickup->Object().Path(),
                 [handle, boots] { return !handle || !handle->IsShowing() || (boots && boots->Active()); });
        errands.back().photo = pickup->Object().Path();
    }
}

}  // namespace tools
