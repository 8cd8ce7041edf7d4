/*
 * Turns the golden newborn, pig and pit into errands, each kind only if the player's tastes
 * include it. The errands leave their place empty: the action does what walking or chasing there
 * is, then deals with the popup. There he takes time to read, taps the ticket button if it is
 * reachable or the other one if not, and waits for the popup to close. Frames pass during these
 * waits, so objects are held by handle and checked again before use.
 */
#include "ads/offers/RewardedPanel.h"
#include "economy/pits/Pit.h"
#include "engine/ui/Button.h"
#include "level/player/Player.h"
#include "platform/desktop/DesktopAdverts.h"
#include "playtest/Chores.h"
#include "rewarded/golden/GoldenBaby.h"
#include "rewarded/golden/GoldenPit.h"
#include "rewarded/pig/RvPig.h"

namespace tools {
namespace {

/// A video and its closing.
constexpr float kWaitForAdvert = platform::DesktopAdverts::kDuration + 2;
constexpr float kWaitForOffer = 3;
constexpr float kWaitForButton = 2;
/// The hero's dig, once the video is over.
constexpr float kWaitForDig = 6;
constexpr float kLongestWalk = 40;
constexpr float kReach = 0.3f;
constexpr float kLongestChase = 40;

/// Walks into the golden pit, whose popup then opens: he takes it, with a ticket when he has one, and waits for the
/// dig. The popup covers the screen, so the walk is part of what he does rather than the errand's place.
void DigGoldenPit(Hands& hands, const Handle<rewarded::GoldenPit>& golden) {
    const Handle<ads::RewardedPanel> panel = Shared<ads::RewardedPanelRefSO>().Instance();
    if (!panel) return;
    // Also true once the pit or the panel is gone, which ends the walk and the wait early. Success
    // therefore doesn't prove that an offer is open, and the handles are tested again after it.
    const auto opened = [&] { return !golden || !panel || panel->RewardedOfferView().IsOpened(); };
    // With the pit gone he is sent to where he stands, so the walk has a valid goal until it
    // stops.
    hands.WalkTo([&] { return golden ? golden->Position() : Hero().Position(); }, kReach, kLongestWalk, opened);
    if (!hands.WaitUntil(opened, kWaitForOffer) || !golden || !panel) return;
    hands.Wait(kReadingTime);
    // The popup may have closed while he was reading, and its buttons are worth looking up only if
    // it is still open.
    if (!golden || !panel || !panel->RewardedOfferView().IsOpened()) return;
    const ads::OfferWindow& offer = panel->RewardedOfferView().Window();
    Button& accept = offer.TicketButton().IsReachable() ? offer.TicketButton() : offer.AcceptButton();
    hands.Tap(&accept, kWaitForButton);
    // The offer's closing and the pit's end are waited for separately: the first may take a whole
    // video, the second comes after the dig.
    hands.WaitUntil([&] { return !panel || !panel->IsOfferOpened(); }, kWaitForAdvert);
    hands.WaitUntil([&] { return !golden; }, kWaitForDig);
}

/// Runs after the golden pig until it is caught, and takes all it is worth in its window, with a ticket when he has
/// one.
void CatchGoldenPig(Hands& hands, const Handle<rewarded::RvPig>& pig) {
    hands.Chase([&] { return pig ? pig->Position() : Hero().Position(); }, kLongestChase,
                [&] { return !pig || pig->IsCaught(); });
    const Handle<ads::RewardedPanel> panel = Shared<ads::RewardedPanelRefSO>().Instance();
    if (!pig || !panel) return;
    const Handle<rewarded::RvPigView> view = panel->GetViewByType<rewarded::RvPigView>(core::RewardedType::Pig);
    // A vanished view satisfies the wait as well, hence the second test of it.
    if (!hands.WaitUntil([&] { return !view || view->Visible(); }, kWaitForOffer) || !view) return;
    hands.Wait(kReadingTime);
    if (!view || !view->Visible()) return;
    Button& take = view->TicketButton().IsReachable() ? view->TicketButton() : view->FullButton();
    hands.Tap(&take, kWaitForButton);
    hands.WaitUntil([&] { return !view || !view->Visible(); }, kWaitForAdvert);
    hands.WaitUntil([&] { return !pig; }, kWaitForButton);  // It leaves his arms.
}

}  // namespace

void SellGoldenBaby(const Survey& ranch, Errands& errands) {
    const Handle<ads::RewardedPanel> panel = Shared<ads::RewardedPanelRefSO>().Instance();
    if (!panel || !rewarded::GoldenBaby::HasAnyGoldenBaby() || !ranch.tastes.Likes(core::RewardedType::GoldenBaby)) {
        return;
    }
    const Handle<rewarded::GoldenBabyView> view =
        panel->GetViewByType<rewarded::GoldenBabyView>(core::RewardedType::GoldenBaby);
    if (!view->Visible()) return;
    errands.push_back({.name = "sell the golden newborn",
                       .isDone = [view] { return !view || !view->Visible(); },
                       .patience = kWaitForAdvert,
                       .act =
                           [view](Hands& hands) {
                               hands.Wait(kReadingTime);
                               if (!view || !view->Visible()) return;
                               Button& sell =
                                   view->TicketButton().IsReachable() ? view->TicketButton() : view->WatchButton();
                               hands.Tap(&sell, kWaitForButton);
                               hands.WaitUntil([view] { return !view || !view->Visible(); }, kWaitForAdvert);
                           }});
}

void TakeGoldenOffers(const Survey& ranch, Errands& errands) {
    if (ranch.tastes.Likes(core::RewardedType::Pig)) {
        for (rewarded::RvPigSpot* spot : ranch.All<rewarded::RvPigSpot>()) {
            rewarded::RvPig* pig = spot->Pig();
            if (!pig || pig->IsCaught()) continue;
            const Handle<rewarded::RvPig> loose = pig;
            // Being caught isn't the end of this errand: the offer for the pig must still be
            // taken, so it is done only when the pig itself is gone.
            errands.push_back({.name = "catch the golden pig",
                               .isDone = [loose] { return !loose; },
                               .act = [loose](Hands& hands) { CatchGoldenPig(hands, loose); }});
        }
    }
    // Leaves out the pits alone; errands for pigs are already added.
    if (!ranch.tastes.Likes(core::RewardedType::GoldenPit)) return;
    for (rewarded::GoldenPit* pit : ranch.All<rewarded::GoldenPit>()) {
        // A pit marked for destruction may still be in the survey; the errand's own condition
        // counts it as done too.
        if (pit->IsDestroyRequested()) continue;
        const Handle<rewarded::GoldenPit> golden = pit;
        errands.push_back({.name = "dig the golden pit",
                           .isDone = [golden] { return !golden || golden->IsDestroyRequested(); },
                           .act = [golden](Hands& hands) { DigGoldenPit(hands, golden); }});
    }
}

}  // namespace tools
