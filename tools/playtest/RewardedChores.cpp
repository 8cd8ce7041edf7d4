#include <fmt/format.h>

#include "ads/offers/DefaultRvWorkerSpot.h"
#include "ads/offers/RewardedPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "platform/desktop/DesktopAdverts.h"
#include "playtest/Chores.h"
#include "rewarded/birds/MaxBirdsSpawner.h"
#include "rewarded/boots/GoldenBoots.h"
#include "rewarded/construction/ConstructionResources.h"
#include "rewarded/safes/BuyZoneMoneySafe.h"
#include "rewarded/safes/MoneySafe.h"
#include "rewarded/sheriff/Sheriff.h"

namespace tools {
namespace {

using core::RewardedType;

/// A video and its closing.
constexpr float kWaitForAdvert = platform::DesktopAdverts::kDuration + 5;
constexpr float kWaitForButton = 2;

/// The kinds of offer that the ranches make. A seed likes each with this chance.
constexpr RewardedType kKinds[] = {
    RewardedType::FeedAll,      RewardedType::ProductivityBoost, RewardedType::EndlessStack,
    RewardedType::HayFeeder,    RewardedType::CornFeeder,        RewardedType::FishFeeder,
    RewardedType::Marketer,     RewardedType::Sheriff,           RewardedType::ConstructionResources,
    RewardedType::GoldenBoots,  RewardedType::MoneySafe,         RewardedType::GoldenNuggetsChest,
    RewardedType::HvaMoneySafe, RewardedType::SpawnMaxAnimals,   RewardedType::Pig,
    RewardedType::GoldenPit,    RewardedType::GoldenBaby};
constexpr float kLiking = 0.65f;
/// Apart from the game's stream and from the whims, so that the tastes of a seed stay as they are.
constexpr std::uint64_t kTastesStream = 0x7A57E5;

/// Once he stands on the offer, its popup opens.
void TakeOffer(Hands& hands) {
    AcceptOffer(hands);
}

void AddOffer(Errands& errands, GameObject& place, std::string name, Hands::Condition isDone) {
    errands.push_back({.name = std::move(name), .place = place, .isDone = std::move(isDone), .act = TakeOffer});
}

// Each adds the errands to the offers of its kind that show now and that he likes.

void HireHands(const Survey& ranch, Errands& errands) {
    for (ads::DefaultRvWorkerSpot* spot : ranch.All<ads::DefaultRvWorkerSpot>()) {
        if (!spot->IsVisible() || spot->IsActive() || !ranch.tastes.Likes(spot->Type())) continue;
        const Handle<ads::DefaultRvWorkerSpot> handle = spot;
        AddOffer(errands, spot->Object(), "hire " + spot->Object().Path(),
                 [handle] { return !handle || handle->IsActive() || !handle->IsVisible(); });
    }
}

void HireSheriff(const Survey& ranch, Errands& errands) {
    if (!ranch.tastes.Likes(RewardedType::Sheriff)) return;
    for (rewarded::Sheriff* sheriff : ranch.All<rewarded::Sheriff>()) {
        if (!sheriff->IsShowing() || sheriff->IsEnabled()) continue;
        const Handle<rewarded::Sheriff> handle = sheriff;
        AddOffer(errands, sheriff->Object(), "hire the sheriff",
                 [handle] { return !handle || handle->IsEnabled() || !handle->IsShowing(); });
    }
}

void TakePiles(const Survey& ranch, Errands& errands) {
    if (!ranch.tastes.Likes(RewardedType::ConstructionResources)) return;
    for (rewarded::ConstructionResourcePile* pile : ranch.All<rewarded::ConstructionResourcePile>()) {
        if (!pile->Visible()) continue;
        const Handle<rewarded::ConstructionResourcePile> handle = pile;
        AddOffer(errands, pile->Object(), "take the pile of " + NameOf(pile->Type()),
                 [handle] { return !handle || !handle->Visible(); });
    }
}

/// A pair, while he has none on, with a picture of where it stands.
void PutOnBoots(const Survey& ranch, Errands& errands) {
    const Handle<rewarded::GoldenBoots> boots = Shared<rewarded::GoldenBootsRefSO>().Instance();
    if ((boots && boots->Active()) || !ranch.tastes.Likes(RewardedType::GoldenBoots)) return;
    for (rewarded::GoldenBootsPickUp* pickup : ranch.All<rewarded::GoldenBootsPickUp>()) {
        if (!pickup->IsShowing()) continue;
        const Handle<rewarded::GoldenBootsPickUp> handle = pickup;
        // He stands on the spot in front of the pair, which keeps anyone off its middle.
        AddOffer(errands, pickup->Object().Child("Front"), "put on " + pickup->Object().Path(),
                 [handle, boots] { return !handle || !handle->IsShowing() || (boots && boots->Active()); });
        errands.back().photo = pickup->Object().Path();
    }
}

/// A chest is done with once it has paid or gone, with a picture of it as he comes up.
template <class Chest>
void AddChest(Errands& errands, Chest& chest, const std::string& kind) {
    const Handle<Chest> handle = &chest;
    AddOffer(errands, chest.Object(), fmt::format("open the {} {}", kind, chest.Object().Path()),
             [handle] { return !handle || !handle->IsOffered(); });
    errands.back().photo = chest.Object().Path();
}

/// The lines of chests that come by the clock, of money and of gold nuggets.
void OpenChests(const Survey& ranch, Errands& errands) {
    for (rewarded::MoneySafe* chest : ranch.All<rewarded::MoneySafe>()) {
        if (!chest->IsOffered() || !ranch.tastes.Likes(chest->Type())) continue;
        AddChest(errands, *chest, chest->Type() == RewardedType::MoneySafe ? "money chest" : "nugget chest");
    }
}

/// It pays twice the line's chest, and stands again as soon as another such video is ready: he takes it while he
/// saves up for something, as a player short of money would.
void OpenHighValueChest(const Survey& ranch, Errands& errands) {
    if (!ranch.guidance.isSavingUp || !ranch.tastes.Likes(RewardedType::HvaMoneySafe)) return;
    for (rewarded::HvaMoneySafe* chest : ranch.All<rewarded::HvaMoneySafe>()) {
        if (chest->IsOffered()) AddChest(errands, *chest, "high-value chest");
    }
}

/// Those beside what the quests ask him to buy.
void OpenPurchaseChests(const Survey& ranch, Errands& errands) {
    if (!ranch.tastes.Likes(RewardedType::MoneySafe)) return;
    for (rewarded::BuyZoneMoneySafe* chest : ranch.All<rewarded::BuyZoneMoneySafe>()) {
        if (chest->IsOffered()) AddChest(errands, *chest, "purchase chest");
    }
}

void FillBirdYards(const Survey& ranch, Errands& errands) {
    if (!ranch.tastes.Likes(RewardedType::SpawnMaxAnimals)) return;
    for (rewarded::MaxBirdsSpawner* spawner : ranch.All<rewarded::MaxBirdsSpawner>()) {
        if (!spawner->IsShown()) continue;
        const Handle<rewarded::MaxBirdsSpawner> handle = spawner;
        AddOffer(errands, spawner->Object(), "fill the yard at " + spawner->Object().Path(),
                 [handle] { return !handle || !handle->IsShown(); });
        errands.back().photo = spawner->Object().Path();
    }
}

constexpr Chore kOfferTakers[] = {HireHands,  HireSheriff,        TakePiles,          PutOnBoots,
                                  OpenChests, OpenHighValueChest, OpenPurchaseChests, FillBirdYards};

}  // namespace

OfferTastes OfferTastes::Of(std::uint64_t seed) {
    Random whims(seed ^ kTastesStream);
    OfferTastes tastes;
    tastes._kinds = 0;
    for (const RewardedType kind : kKinds) {
        if (whims.Chance(kLiking)) tastes._kinds |= unsigned(kind);
    }
    tastes._gauges = whims.Chance(kLiking);
    return tastes;
}

std::string OfferTastes::Describe() const {
    std::vector<std::string> liked;
    for (const RewardedType kind : kKinds) {
        if (Likes(kind)) liked.push_back(NameOf(kind));
    }
    if (_gauges) liked.emplace_back("the gauges");
    return liked.empty() ? "none" : fmt::format("{}", fmt::join(liked, ", "));
}

bool AcceptOffer(Hands& hands, float patience) {
    const Handle<ads::RewardedPanel> panel = Shared<ads::RewardedPanelRefSO>().Instance();
    const auto isOpened = [panel] { return panel && panel->IsOfferOpened(); };
    if (!hands.WaitUntil([&] { return !panel || isOpened(); }, patience) || !panel) return false;
    hands.Wait(kReadingTime);
    if (!isOpened()) return false;
    // The high-value popup takes no tickets; the other offers one when he has it, in place of the video.
    ads::IRewardedOfferView& view = panel->HvaRewardedOfferView().IsOpened()
                                        ? static_cast<ads::IRewardedOfferView&>(panel->HvaRewardedOfferView())
                                        : panel->RewardedOfferView();
    const ads::OfferWindow& offer = view.Window();
    Button& accept = offer.TicketButton().IsReachable() ? offer.TicketButton() : offer.AcceptButton();
    hands.Tap(&accept, kWaitForButton);
    // The popup closes as the video starts, which covers the screen until it is over.
    hands.WaitUntil(
        [panel] {
            const Joystick* stick = Joystick::Main();
            return !panel || (!panel->IsOfferOpened() && stick && stick->IsReachable());
        },
        kWaitForAdvert);
    return true;
}

void TakeWorldOffers(const Survey& ranch, Errands& errands) {
    for (const Chore taker : kOfferTakers) taker(ranch, errands);
}

}  // namespace tools
