/*
 * Looks at the ranch and offers the errands that an animal keeper could run now. Each chore checks
 * what the hero holds, ropes or rides, and adds errands with a place to go and a test for being
 * done, or adds nothing when its turn has not come. The chores hand over to each other through
 * that state: picking up or roping fills the arms or the rope, which silences the fetching chores
 * and wakes those that carry or lead, until the load is delivered. The done tests run later than
 * the survey, so they hold handles or ask the game afresh.
 */
#include "animals/feeders/AnimalFoodGenerator.h"
#include "animals/feeders/BaseItemFeeder.h"
#include "animals/feeders/Feeder.h"
#include "animals/herd/BaseAnimal.h"
#include "animals/houses/BirthHouse.h"
#include "animals/houses/DeathHouse.h"
#include "animals/houses/HarvestHouses.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "animals/yards/Gates.h"
#include "animals/yards/Nursery.h"
#include "economy/market/HorsesBuyer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Player.h"
#include "level/riding/DismountButton.h"
#include "level/riding/HorseMount.h"
#include "level/ropes/SimpleRope.h"
#include "playtest/Chores.h"

namespace tools {
namespace {

using namespace animals;

constexpr float kBesideAnimal = 1.1f;
/// How far from the nearest place to a trough he stops: its trigger reaches little beyond that place, wherever it is.
constexpr float kBesideTrough = 0.5f;
// Measured from the gates along their forward direction.
constexpr float kBehindGates = 3;
/// How near to the buyer a rider who is not shut in the yard can come.
constexpr float kNearBuyer = 3;
// In seconds, as the time limit for the walk in GetOffBehind.
constexpr float kLongestRide = 30;
/// A trough filled item by item is left once it holds this share of a full one.
constexpr float kWellFilled = 0.9f;

bool HasEmptyArms() {
    return !Hero().IsHolding();
}

bool HasEmptyRope() {
    return !Hero().Rope().GetAnimal();
}

// Chores that fetch something start only while this is false, so that the hero never sets out for
// a second load.
bool HasTakenSomething() {
    return !HasEmptyArms() || !HasEmptyRope();
}

GameObject& EntranceOf(const Component& building) {
    return building.Object().Child("Entrance");
}

/// The house that has room for what the animal waits for, or none.
const Component* HouseFor(const BaseAnimal& animal) {
    const AnimalsManager& yard = animal.Manager();
    // The one birth house is asked for a free point here, while the other kinds are looked up by
    // the yard. With no free point, a pregnant animal falls through to the checks below.
    if (animal.IsIn<PregnantState>() && yard.GetBirthHouse().HasFreePoint()) return &yard.GetBirthHouse();
    if (animal.IsIn<LactationState>()) return yard.GetFreeLactationHouse();
    if (animal.IsIn<ShearingState>()) return yard.GetFreeShearingHouse();
    if (animal.IsIn<OldState>()) return yard.GetFreeDeathHouse();
    return nullptr;
}

/// The empty troughs at which somebody goes hungry, and the one that the arrows point at.
std::vector<Feeder*> TroughsToFill(const Survey& ranch) {
    // The trough that the arrows point at comes first, even when it still has food, and
    // PutDownArmful relies on that by taking the first entry. A trough can be listed more than
    // once: two hungry cows at the same empty trough add it twice.
    std::vector<Feeder*> troughs;
    const Handle<GameObject>& target = ranch.guidance.target;
    if (Feeder* asked = target ? target->FindInParents<Feeder>() : nullptr) troughs.push_back(asked);
    for (const BaseAnimal* animal : ranch.All<BaseAnimal>()) {
        if (!animal->IsIn<HungryState>()) continue;
        Feeder& trough = animal->Manager().GetFeeder(animal->SaveData());
        if (!trough.AreFoodAvailable()) troughs.push_back(&trough);
    }
    return troughs;
}

template <class State>
bool IsAnyAnimalIn(const Survey& ranch) {
    const std::vector<BaseAnimal*> herd = ranch.All<BaseAnimal>();
    return std::any_of(herd.begin(), herd.end(), [](const BaseAnimal* animal) { return animal->IsIn<State>(); });
}

// Makes the errand of walking up to an animal until it is carried or roped. The verb brings its
// own trailing space, as in "rope ".
Errand Take(const BaseAnimal& animal, const std::string& verb) {
    // Also over when the errand has lost its point: the animal is gone, has moved on to another
    // state, or no longer belongs to its yard. The handle is tested before it is used, since the
    // animal may vanish while the hero is on his way. Contains is a mere lookup here, and the
    // const_cast only fits its parameter type.
    const auto isOver = [animal = Handle(&animal), state = animal.CurrentState()] {
        return HasTakenSomething() || !animal || animal->CurrentState() != state ||
               !animal->Manager().Animals().Contains(const_cast<BaseAnimal*>(animal.Get()));
    };
    return {.name = verb + animal.Object().Name(), .place = animal.Object(), .isDone = isOver, .reach = kBesideAnimal};
}

/// The gates take a rider out of the saddle; when they have not, the button does.
void GetOffBehind(const Gates& gates, Hands& hands) {
    const Vec3 inside = gates.Position() + gates.Object().Forward() * kBehindGates;
    const auto isOnFoot = [] { return !Hero().IsMounted(); };
    hands.WalkTo([=] { return inside; }, 0.5f, kLongestRide, isOnFoot);
    // Gives the gates another second to take him down, as the walk can end at its goal while he is
    // still mounted. Only then is the button tapped.
    if (hands.WaitUntil(isOnFoot, 1)) return;
    hands.Tap(Shared<level::DismountButtonRefSO>().Object()->FindInChildren<Button>(), 2);
}

}  // namespace

void LeadRopedAnimal(const Survey& /*ranch*/, Errands& errands) {
    const BaseAnimal* animal = Hero().Rope().GetAnimal();
    const Component* house = animal ? HouseFor(*animal) : nullptr;
    // With an empty rope, or no house with room, there is nowhere to lead and no errand is added.
    if (!house) return;
    errands.push_back(
        {.name = "lead to " + house->Object().Path(), .place = EntranceOf(*house), .isDone = HasEmptyRope});
}

void PutDownArmful(const Survey& ranch, Errands& errands) {
    if (HasEmptyArms() || !Hero().Item()) return;
    // A newborn goes to the nursery of its own yard; anything else in his arms is treated as food
    // for a trough.
    if (const BaseAnimal* newborn = Hero().Item()->Find<BaseAnimal>()) {
        const Nursery& nursery = newborn->Manager().GetNursery();
        errands.push_back(
            {.name = "carry to " + nursery.Object().Name(), .place = EntranceOf(nursery), .isDone = HasEmptyArms});
        return;
    }
    std::vector<Feeder*> troughs = TroughsToFill(ranch);
    // When nobody is hungry at an empty trough, the armful still has to go somewhere, so any
    // feeder will do. The call to at below counts on the ranch having at least one.
    if (troughs.empty()) troughs = ranch.All<Feeder>();
    const Handle<Feeder> trough = troughs.at(0);
    // Empty arms alone do not finish this errand: the trough must hold food as well.
    errands.push_back({.name = "fill " + trough->Object().Path(),
                       .place = trough->Object(),
                       .isDone = [=] { return HasEmptyArms() && trough->AreFoodAvailable(); },
                       .reach = kBesideTrough});
}

void RideToBuyerAndHome(const Survey& ranch, Errands& errands) {
    if (!Hero().IsMounted()) return;
    const Handle<Gates> gates = ranch.First<Gates>();
    // The animals that follow decide the direction of the ride: with any behind him he goes to the
    // buyer, with none he goes home and gets off behind the gates.
    if (!IsAnyAnimalIn<FollowState>(ranch)) {
        errands.push_back({.name = "ride home",
                           .place = gates->Object(),
                           .isDone = [] { return !Hero().IsMounted(); },
                           .reach = 1.5f,
                           .act = [=](Hands& hands) { GetOffBehind(*gates, hands); }});
        return;
    }
    // Counts afresh over every animal type instead of using the survey, which shows the ranch as
    // it was when the errand was made.
    const auto areSold = [] {
        const auto values = AllValues<AnimalType>();
        return std::none_of(values.begin(), values.end(),
                            [](AnimalType type) { return AnimalsManager::CountAnimalsInState<FollowState>(type) > 0; });
    };
    // Shut in the yard, he has them opened on his way out. The horse may also wait outside the yard, past the line of
    // its gates, and from there the buyer is reached without them.
    const Vec3 buyer = ranch.First<economy::HorsesBuyer>()->Position();
    // Reachable means within 3 of the buyer for somebody with the hero's clearance, so a gap too
    // narrow for him does not count as a way out.
    const bool isShutIn = !Navigation::CanReach(Hero().Position(), buyer, kNearBuyer, Hero().Agent().Clearance());
    if (isShutIn && !gates->IsOpen()) {
        errands.push_back(
            {.name = "open the gates", .place = gates->Object(), .isDone = [=] { return gates->IsOpen(); }});
    }
    // Added after the errand for the gates, which has to come first when he is shut in.
    errands.push_back(
        {.name = "sell animals", .place = ranch.First<economy::HorsesBuyer>()->Object(), .isDone = areSold});
}

void FillTroughsFromStack(const Survey& ranch, Errands& errands) {
    for (Feeder* trough : TroughsToFill(ranch)) {
        auto* zone = trough->Object().FindInChildren<BaseItemFeederDropZone>();
        // Troughs without a drop zone are not filled from the stack; hay for them is fetched and
        // put down by hand.
        if (!zone) continue;
        const ResourceType food = trough->ResourceType();
        // Without this food on the stack there is nothing to unload, so errands for fetching it
        // take the place of the filling.
        if (!Stack().CanTake(food)) {
            FetchForTheStack(ranch, food, errands);
            continue;
        }
        const Handle<Feeder> fed(trough);
        // Ends at more than 0.9 of a full trough or when the stack runs out of this food,
        // whichever comes first. A trough left at 0.6 by an empty stack thus ends the errand too,
        // and a later call sends him to fetch more.
        errands.push_back({.name = "fill " + trough->Object().Path() + " with " + NameOf(food),
                           .place = zone->Object(),
                           .isDone = [=] { return fed->NormalizedFill() > kWellFilled || !Stack().CanTake(food); }});
    }
}

void FetchHay(const Survey& ranch, Errands& errands) {
    const AnimalFoodGenerator* shed = ranch.First<AnimalFoodGenerator>();
    if (!shed || HasTakenSomething()) return;
    const std::vector<Feeder*> troughs = TroughsToFill(ranch);
    // The shed gives hay only, so a hungry animal at a trough for other food is no reason to go
    // there.
    const auto isByHand = [](const Feeder* trough) { return trough->ResourceType() == ResourceType::Hay; };
    if (std::none_of(troughs.begin(), troughs.end(), isByHand)) return;
    errands.push_back({.name = "fetch hay", .place = shed->Object().Child("Take"), .isDone = HasTakenSomething});
}

void PickUpNewborns(const Survey& ranch, Errands& errands) {
    // A load in the arms or on the rope comes first; PutDownArmful and LeadRopedAnimal see to it.
    if (HasTakenSomething()) return;
    for (const AnimalsManager* yard : ranch.All<AnimalsManager>()) {
        for (const BaseAnimal* newborn : yard->AnimalsIn<BornState>()) errands.push_back(Take(*newborn, "pick up "));
    }
}

void RopeWaitingAnimals(const Survey& ranch, Errands& errands) {
    if (HasTakenSomething()) return;
    for (const AnimalsManager* yard : ranch.All<AnimalsManager>()) {
        for (const BaseAnimal* animal : yard->AnimalsIn<PregnantState, OldState, LactationState, ShearingState>()) {
            // The house is checked before roping, because LeadRopedAnimal offers nothing for an
            // animal without one and the rope would stay occupied, holding up every chore that
            // needs it free.
            if (!animal->IsBusy() && HouseFor(*animal)) errands.push_back(Take(*animal, "rope "));
        }
    }
}

void SaddleUp(const Survey& ranch, Errands& errands) {
    const level::HorseMount* horse = ranch.First<level::HorseMount>();
    // He mounts only with free arms and rope, and only when some animal wants to be sold. Once he
    // is in the saddle, RideToBuyerAndHome takes over.
    if (!horse || !horse->CanMount() || HasTakenSomething() || !IsAnyAnimalIn<WantsSellState>(ranch)) return;
    errands.push_back({.name = "saddle up",
                       .place = horse->Object(),
                       .isDone = [] { return Hero().IsMounted(); },
                       .reach = kBesideAnimal});
}

}  // namespace tools
