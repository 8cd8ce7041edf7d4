/*
 * Names the rewarded offers that can be seen at this moment and hands each name to a callback,
 * which decides what to do with it. A call makes one pass and keeps no state: popups, cards,
 * timers and gauges on the screen come first, then the offers, hired hands and golden animals out
 * on the ranch. The names are the only link between passes: Playtester counts looks under them and
 * starts again from one when a pass leaves a name out, so a changed wording means a new subject.
 */
#include <fmt/format.h>

#include "ads/offers/DefaultRv.h"
#include "ads/offers/DefaultRvWorkerSpot.h"
#include "ads/offers/HudGauges.h"
#include "ads/offers/RewardedPanel.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "level/player/Player.h"
#include "playtest/Chores.h"
#include "rewarded/birds/MaxBirdsSpawner.h"
#include "rewarded/boots/GoldenBoots.h"
#include "rewarded/construction/ConstructionResources.h"
#include "rewarded/feeders/FeederWorkers.h"
#include "rewarded/golden/GoldenBaby.h"
#include "rewarded/golden/GoldenPit.h"
#include "rewarded/marketer/Marketer.h"
#include "rewarded/pig/RvPig.h"
#include "rewarded/safes/BuyZoneMoneySafe.h"
#include "rewarded/safes/MoneySafe.h"
#include "rewarded/sheriff/Sheriff.h"

namespace tools {
namespace {

using core::RewardedType;

/// Of the screen, from its lower left corner: well inside the picture, clear of the HUD along its edges.
constexpr Vec2 kFrameLow{0.2f, 0.2f};
// The frame ends lower at the top than at the right: a point at (0.5, 0.75) is outside it, one at
// (0.5, 0.65) inside.
constexpr Vec2 kFrameHigh{0.8f, 0.7f};

/// Within so far of an offer on the ground, the hero stands at it and hides it.
constexpr float kStandingAt = 1.8f;

// Only the object's own position is tested, not its size, nor whether something stands in front of
// it. A point exactly on a bound counts as outside.
bool IsInSight(const Component& placement) {
    const Vec3 seen = Camera::Main().WorldToViewport(placement.Object().Position());
    // Depth is tested as well, since a point behind the camera can still project to x and y within
    // the frame.
    return seen.z > 0 && seen.x > kFrameLow.x && seen.x < kFrameHigh.x && seen.y > kFrameLow.y && seen.y < kFrameHigh.y;
}

/// The popup of an offer, once its button has popped in, under its title.
void LookAtPopup(const ads::IRewardedOfferView& view, const std::string& kind, const OfferLook& look) {
    if (!view.IsOpened()) return;
    const ads::OfferWindow& window = view.Window();
    // One reachable button is enough. Until then the popup is not named at all, so the caller's
    // count of looks does not start while it is still popping in.
    if (!window.AcceptButton().IsReachable() && !window.TicketButton().IsReachable()) return;
    look(fmt::format("{} {}", kind, window.TitleLabel() ? window.TitleLabel()->String() : "untitled"));
}

void LookAtScreen(const Survey& ranch, const OfferLook& look) {
    if (const ads::RewardedPanel* panel = ranch.First<ads::RewardedPanel>()) {
        LookAtPopup(panel->RewardedOfferView(), "offer", look);
        // The high-value chest's window has the title of the others, and a ribbon of its own.
        const std::vector<rewarded::HvaMoneySafe*> chests = ranch.All<rewarded::HvaMoneySafe>();
        // The view is asked about each chest in turn. With no chest on the ranch the answer is
        // false, and the plain name is used.
        const bool isOfChest = std::ranges::any_of(
            chests, [&](const rewarded::HvaMoneySafe* chest) { return panel->HvaRewardedOfferView().IsOwner(chest); });
        LookAtPopup(panel->HvaRewardedOfferView(), isOfChest ? "high-value chest's offer" : "high-value offer", look);
    }
    for (const rewarded::RvPigView* view : ranch.All<rewarded::RvPigView>()) {
        if (view->Visible() && view->FullButton().IsReachable()) look("golden pig offer");
    }
    for (const rewarded::GoldenBabyView* view : ranch.All<rewarded::GoldenBabyView>()) {
        if (view->Visible() && view->WatchButton().IsReachable()) look("golden newborn offer");
    }
    for (ads::DefaultRvView* card : ranch.All<ads::DefaultRvView>()) {
        if (card->Visible() && card->RvButton().IsReachable()) look("HUD offer of " + NameOf(card->Type()));
    }
    for (const ads::ActiveRvView* timer : ranch.All<ads::ActiveRvView>()) {
        if (timer->Visible()) look("offer timer of " + NameOf(timer->Type()));
    }
    // The prefix follows the gauge's state, so a gauge that turns to warning becomes a new
    // subject, with a count of its own.
    for (const ads::HudGauge* gauge : ranch.All<ads::HudGauge>()) {
        if (gauge->IsShown())
            look(fmt::format("{} {}", gauge->IsWarning() ? "warning" : "gauge", gauge->Object().Path()));
    }
}

/// A hired hand at work, wherever his work takes him.
template <class Hand>
void LookAtHands(const Survey& ranch, RewardedType type, const OfferLook& look) {
    // The hand himself is not asked whether he is hired: an active spot of his type tells it. One
    // such spot is enough for all hands of the class in the frame to be named, however close the
    // hero is to them.
    const std::vector<ads::DefaultRvWorkerSpot*> spots = ranch.All<ads::DefaultRvWorkerSpot>();
    const bool isHired =
        std::ranges::any_of(spots, [type](auto* spot) { return spot->Type() == type && spot->IsActive(); });
    if (!isHired) return;
    for (const Hand* hand : ranch.All<Hand>()) {
        if (IsInSight(*hand)) look(fmt::format("{} at work", hand->Object().Path()));
    }
}

void LookAtRanch(const Survey& ranch, const OfferLook& look) {
    // An offer is pictured as he comes up to it, with its banner up, before he stands in front of it.
    const auto lookIfNear = [&](const Component& placement, bool isOffered, std::string_view what = "") {
        // Measured over the ground: an offer 1 away along x and 1 along z is about 1.41 from the
        // hero and is skipped, while one 2 and 1 away is about 2.24 from him and can be named.
        const bool isAhead = DistanceXZ(placement.Object().Position(), Hero().Position()) > kStandingAt;
        if (isOffered && isAhead && IsInSight(placement)) look(fmt::format("{}{}", placement.Object().Path(), what));
    };
    // An active spot drops out here. For the four types below, LookAtHands then names the hands
    // instead.
    for (const ads::DefaultRvWorkerSpot* spot : ranch.All<ads::DefaultRvWorkerSpot>()) {
        lookIfNear(*spot, spot->IsVisible() && !spot->IsActive(), " on offer");
    }
    LookAtHands<rewarded::HayFeeder>(ranch, RewardedType::HayFeeder, look);
    LookAtHands<rewarded::CornFeeder>(ranch, RewardedType::CornFeeder, look);
    LookAtHands<rewarded::FishFeeder>(ranch, RewardedType::FishFeeder, look);
    LookAtHands<rewarded::Marketer>(ranch, RewardedType::Marketer, look);
    for (const rewarded::Sheriff* sheriff : ranch.All<rewarded::Sheriff>()) {
        lookIfNear(*sheriff, sheriff->IsShowing() && !sheriff->IsEnabled(), " on offer");
    }
    const std::vector<rewarded::Sheriff*> sheriffs = ranch.All<rewarded::Sheriff>();
    // Walkers are not matched to a sheriff of their own: a single enabled one makes each walker
    // count as at work.
    const bool isSheriffHired = std::ranges::any_of(sheriffs, [](auto* sheriff) { return sheriff->IsEnabled(); });
    for (const rewarded::SheriffWalker* walker : ranch.All<rewarded::SheriffWalker>()) {
        lookIfNear(*walker, isSheriffHired, " at work");
    }
    for (const rewarded::ConstructionResourcePile* pile : ranch.All<rewarded::ConstructionResourcePile>()) {
        // With no suffix the subject is the object's path alone, so piles with different paths are
        // counted apart.
        lookIfNear(*pile, pile->Visible());
    }
    for (const rewarded::GoldenBootsPickUp* boots : ranch.All<rewarded::GoldenBootsPickUp>()) {
        lookIfNear(*boots, boots->IsShowing());
    }
    for (const rewarded::MoneySafe* chest : ranch.All<rewarded::MoneySafe>()) lookIfNear(*chest, chest->IsOffered());
    for (const rewarded::HvaMoneySafe* chest : ranch.All<rewarded::HvaMoneySafe>()) {
        lookIfNear(*chest, chest->IsOffered());
    }
    for (const rewarded::BuyZoneMoneySafe* chest : ranch.All<rewarded::BuyZoneMoneySafe>()) {
        lookIfNear(*chest, chest->IsOffered());
    }
    for (const rewarded::MaxBirdsSpawner* spawner : ranch.All<rewarded::MaxBirdsSpawner>()) {
        lookIfNear(*spawner, spawner->IsShown());
    }
    // Named by the scene rather than by the path, so all pits of a scene share one subject: if one
    // leaves the frame as another enters it, the count simply goes on.
    for (const rewarded::GoldenPit* pit : ranch.All<rewarded::GoldenPit>()) {
        if (!pit->IsDestroyRequested() && IsInSight(*pit)) look(Shared<Scenes>().ActiveName() + " golden pit");
    }
    // The suffix makes a caught pig a subject apart from one still to be caught, so both states
    // can be pictured.
    for (const rewarded::RvPig* pig : ranch.All<rewarded::RvPig>()) {
        if (IsInSight(*pig))
            look(fmt::format("{} golden pig{}", Shared<Scenes>().ActiveName(), pig->IsCaught() ? " caught" : ""));
    }
    for (const rewarded::GoldenBaby* baby : ranch.All<rewarded::GoldenBaby>()) {
        if (baby->IsGolden() && IsInSight(*baby)) look(Shared<Scenes>().ActiveName() + " golden newborn");
    }
}

}  // namespace

// The callback may get the same name more than once in a pass, as with two golden pits in sight.
void LookAtOffers(const OfferLook& look) {
    const Survey ranch;
    const std::string scene = Shared<Scenes>().ActiveName();
    // The screen's offers are named by their ranch as well, since each ranch has its own.
    LookAtScreen(ranch, [&](const std::string& subject) { look(scene + " " + subject); });
    // The world only while no window covers it.
    if (Joystick::Main() && Joystick::Main()->IsReachable()) LookAtRanch(ranch, look);
}

}  // namespace tools
