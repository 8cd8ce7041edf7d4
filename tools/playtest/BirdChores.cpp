/*
 * Keeps the flock going by adding errands for birds, eggs and feed, as the yard and the player's
 * stack stand at that moment. Birds on his back go to a factory when the flock can spare them, or
 * else to a free nest; eggs go from nests to his back, and from there to an incubator. Catching is
 * kept apart from tending, and both its entry points end in the same helper. Conditions and chases
 * run after the survey has gone stale, so they capture handles and ask the stack anew.
 */
#include "animals/birds/BaseBird.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/birds/BirdIncubator.h"
#include "animals/birds/BirdNest.h"
#include "animals/birds/BirdsManager.h"
#include "economy/factories/BaseConverter.h"
#include "economy/market/MarketController.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Player.h"
#include "playtest/Chores.h"

namespace tools {
namespace {

using namespace animals;

constexpr float kLongestChase = 15;
constexpr float kInTheYard = 3;
constexpr float kWellFed = 0.8f;

/// Where birds become what the market has least of; none while no factory has room.
level::FactoryDrop* ZoneForScarcestProduct(const Survey& ranch, const BirdsManager& yard) {
    const economy::MarketController* market = ranch.First<economy::MarketController>();
    const economy::BaseConverter* best = nullptr;
    // Without a market on the ranch each stock counts as 0, so the first factory that qualifies
    // wins.
    const auto stockOf = [&](const economy::BaseConverter& factory) {
        return market ? market->GetAmountOnStall(factory.OutputType()) : 0;
    };
    for (const economy::BaseConverter* factory : ranch.All<economy::BaseConverter>()) {
        if (factory->InputType() != yard.Type() || !factory->CanAddInput()) continue;
        // Strictly less, so a tie keeps the earlier factory: stocks of 5, 2 and 2 pick the second.
        if (!best || stockOf(*factory) < stockOf(*best)) best = factory;
    }
    return best ? best->Object().FindInChildren<level::FactoryDrop>() : nullptr;
}

/// Half a full flock is kept for breeding; the rest is for the factories.
bool IsBirdWantedByFactory(const Survey& ranch, const BirdsManager& yard) {
    const int adults = yard.GetOldBirdsAmount() + Stack().GetAmount(yard.Type());
    // With room for 10, five birds give 10 > 10 and none is spared, while six give 12 > 10 and
    // some may go. At least two adults are needed, those on his back included.
    return adults > 1 && Count(yard.Birds()) * 2 > yard.GetMaxBirds() && ZoneForScarcestProduct(ranch, yard);
}

}  // namespace

void TendBirds(const Survey& ranch, Errands& errands) {
    const BirdsManager* yard = ranch.First<BirdsManager>();
    if (!yard) return;
    // The check has just found a zone in the same survey, so the result can be dereferenced below
    // without another test.
    if (Stack().HaveBirds() && IsBirdWantedByFactory(ranch, *yard)) {
        GameObject& zone = ZoneForScarcestProduct(ranch, *yard)->Object();
        errands.push_back(
            {.name = "bring birds to " + zone.Path(), .place = zone, .isDone = [] { return !Stack().HaveBirds(); }});
    } else if (const Handle<BirdNest> nest = yard->GetFreeNest(); nest && Stack().HaveBirds()) {
        errands.push_back({.name = "set a bird on " + nest->Object().Path(),
                           .place = nest->Object().FindInChildren<BirdNestDrop>()->Object(),
                           .isDone = [=] { return !nest->CanDropBird(); }});
    }
    const Handle<BirdIncubator> incubator = yard->GetFreeIncubator();
    if (incubator && Stack().CanTake(incubator->Type()) && !yard->HasMaxBirdsReached()) {
        errands.push_back({.name = "put an egg into " + incubator->Object().Path(),
                           .place = incubator->GetPoint(),
                           .isDone = [=] { return incubator->IsBusy(); }});
    }
    const Handle<BirdFeeder> feeder = yard->GetFeeder();
    const bool wantsFood = !feeder->AreFoodAvailable() || ranch.guidance.PointsAt(feeder->Object());
    if (wantsFood && Stack().CanTake(feeder->FoodType())) {
        // Running out of feed ends the errand too; otherwise he would stand at a half-filled
        // feeder with nothing to give.
        const auto isFed = [=] { return feeder->NormalizedFill() > kWellFed || !Stack().CanTake(feeder->FoodType()); };
        errands.push_back({.name = "feed the chicks", .place = feeder->Object(), .isDone = isFed});
    } else if (ranch.guidance.PointsAt(feeder->Object())) {
        FetchForTheStack(ranch, feeder->FoodType(), errands);  // The quest asks for it, and he has none.
    }
    if (const Handle<BirdNest> nest = yard->GetNestWithEgg(0); nest && Stack().CanAdd()) {
        errands.push_back({.name = "take the egg of " + nest->Object().Path(),
                           .place = nest->FactoryTake->Object(),
                           .isDone = [=] { return !nest->HaveEgg(); }});
    }
}

namespace {

void AddCatch(const Handle<BirdsManager>& yard, Errands& errands) {
    // Having birds already rules out a chase, since isOver would hold from the start.
    if (!yard->FindRoamingBird() || !Stack().CanAdd() || Stack().HaveBirds()) return;
    const auto isOver = [=] { return Stack().HaveBirds() || !yard->FindRoamingBird(); };
    const auto chase = [=](Hands& hands) {
        // The stop condition is tested first because the roaming bird may be gone by now; his own
        // position then stands in, and there is no null to follow.
        const auto bird = [&] { return isOver() ? Hero().Position() : yard->FindRoamingBird()->Position(); };
        hands.Chase(bird, kLongestChase, isOver);
    };
    // Patience is zero since the chase does the work, and the wide reach lets it start without
    // walking to the exact middle.
    errands.push_back({.name = "catch a bird",
                       .place = yard->Object().Parent()->Child("Middle"),
                       .isDone = isOver,
                       .reach = kInTheYard,
                       .patience = 0,
                       .act = chase});
}

}  // namespace

void CatchBirds(const Survey& ranch, Errands& errands) {
    const Handle<BirdsManager> yard = ranch.First<BirdsManager>();
    if (!yard || (!yard->GetFreeNest() && !IsBirdWantedByFactory(ranch, *yard))) return;
    AddCatch(yard, errands);
}

void CatchBirdFor(const Survey& ranch, ResourceType bird, Errands& errands) {
    const Handle<BirdsManager> yard = ranch.First<BirdsManager>();
    // Three adults are the least that allow a catch: one goes and two stay.
    if (yard && yard->Type() == bird && yard->GetOldBirdsAmount() > 2) AddCatch(yard, errands);
}

}  // namespace tools
