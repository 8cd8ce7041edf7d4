/*
 * Decides what a raider does next, by way of two strategies that steer him from OnFrame while they
 * are enabled. A resource thief goes from pile to pile until his backpack is full; an animal thief
 * follows an animal until his rope sticks. One who finds nothing turns himself off and asks the
 * controller for the other kind. A strategy is used once, so a raider with nothing left to try
 * heads for the exit.
 */
#include "units/bandits/BanditStrategies.h"

#include "animals/herd/BaseAnimal.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "level/carrying/BackpackController.h"
#include "level/ropes/RopeFollower.h"
#include "level/zones/FactoryZones.h"
#include "units/bandits/Bandit.h"

namespace units {
namespace {

using namespace animals;

/// A yard with no more idle animals than this is left alone.
constexpr int kSparedAnimals = 2;

level::FactoryTake* FirstHolding(const Raid& raid, int amount) {
    for (const Handle<level::FactoryTake>& zone : raid.resourceContainers) {
        if (zone->Object().IsActive() && zone->CanTake(amount)) return zone.Get();
    }
    return nullptr;
}

}  // namespace

void BanditResourceThief::Init(BanditStrategyController& controller, int amount) {
    _controller = controller;
    _amount = amount;
    for (const auto& zone : controller.Raid().resourceContainers) zone->AllowedConsumers.Add(controller.Bandit());
    SetEnabled(true);
    // Reorders the raid's own list and not a copy. FirstHolding takes the first match in it, so
    // the shuffle is what varies the choice of pile.
    Rng().Shuffle(controller.Raid().resourceContainers);
    FindFactory();
}

void BanditResourceThief::OnFrame() {
    Bandit& bandit = _controller->Bandit();
    // Asked first, so that one who fills his stack with a pile's last item does not go on to the yards.
    if (!bandit.Backpack().CanAdd()) {
        SetEnabled(false);
        return bandit.GoToExit(true);
    }
    // A zone is kept as long as it can give something, even if that is less than the amount he
    // came for.
    if (!_currentFactory || !_currentFactory->CanTake()) FindFactory();
    if (!_currentFactory) return OnNoResourcesAvailable();
    bandit.GoTo(_currentFactory->GetTakePoint());
}

void BanditResourceThief::OnDisabled() {
    // Without a controller Init has not run, so there is no permission to take back.
    if (Object().IsBeingDestroyed() || !_controller) return;
    for (const auto& zone : _controller->Raid().resourceContainers) {
        if (zone) zone->AllowedConsumers.Remove(&_controller->Bandit());
    }
}

void BanditResourceThief::FindFactory() {
    // With an amount of 3, a zone that can give 3 is preferred to an earlier one that can give 2;
    // failing that, the first that can give 1 will do.
    _currentFactory = FirstHolding(_controller->Raid(), _amount);
    if (!_currentFactory) _currentFactory = FirstHolding(_controller->Raid(), 1);
}

void BanditResourceThief::OnNoResourcesAvailable() {
    // Turned off first, so that two strategies do not steer him at once.
    SetEnabled(false);
    _controller->InitAnimalThief();
}

void BanditAnimalThief::Init(BanditStrategyController& controller) {
    _controller = controller;
    Rng().Shuffle(controller.Raid().animalsManagers);
    SetEnabled(true);
    controller.Bandit().OnRopeSticked.Subscribe(this, &BanditAnimalThief::OnRopeSticked);
    FindAnimal();
}

bool BanditAnimalThief::CanGetAnimal(const BaseAnimal& animal) {
    const bool isAway = animal.IsIn<BirthProcessState, LactationProcessState, DeathProcessState, ShearingProcessState,
                                    BornState, FollowState>();
    // One on somebody's rope would never let him tie it.
    return !isAway && !animal.IsBusy() && !animal.IsInteracting() && !animal.RopeFollower().IsHooked();
}

void BanditAnimalThief::OnFrame() {
    Handle<BaseAnimal>& target = _controller->TargetAnimal;
    // Gives the animal up, so that a search in this raid may pick it again. The one that he tied
    // himself is not dropped here, because OnRopeSticked turns this strategy off.
    if (target && !CanGetAnimal(*target)) _controller->Raid().busyAnimals.Remove(std::exchange(target, nullptr));
    if (!target) FindAnimal();
    if (target) return _controller->Bandit().GoTo(target->Position());
    SetEnabled(false);
    _controller->InitResourceThief();
}

void BanditAnimalThief::FindAnimal() {
    Raid& raid = _controller->Raid();
    for (const Handle<AnimalsManager>& yard : raid.animalsManagers) {
        // A yard with 2 idle animals is passed over, one with 3 is searched.
        if (yard->GetIdleAmount() <= kSparedAnimals) continue;
        for (const Handle<BaseAnimal>& animal : yard->Animals()) {
            if (!animal || raid.busyAnimals.Contains(animal) || !CanGetAnimal(*animal)) continue;
            _controller->TargetAnimal = animal;
            // Reserves the animal, so that other searches in this raid skip it.
            raid.busyAnimals.Add(animal);
            return;
        }
    }
}

void BanditAnimalThief::OnRopeSticked() {
    // Bandit raises the event whether the rope sticks or comes loose, so after Disable it must not
    // send a caught raider to the exit.
    if (!IsEnabled()) return;
    SetEnabled(false);
    _controller->Bandit().GoToExit(true);
}

void BanditStrategyController::Init(units::Bandit& bandit, const BanditInfo& info, std::shared_ptr<units::Raid> raid) {
    _bandit = bandit;
    _amount = info.Amount;
    _raid = std::move(raid);
    // The fields above have to be set by now, since the strategies read them as soon as they
    // start. A type other than AnimalThief robs piles.
    if (info.Type == BanditType::AnimalThief) return InitAnimalThief();
    InitResourceThief();
}

template <class Strategy>
Strategy* BanditStrategyController::Begin() {
    for (const Handle<BaseBanditStrategy>& unused : _cachedStrategies) {
        auto* strategy = dynamic_cast<Strategy*>(unused.Get());
        if (!strategy) continue;
        _currentStrategy = strategy;
        // Erasing may invalidate the loop's iterators, so the method has to return right after it.
        RemoveFirst(_cachedStrategies, _currentStrategy);
        return strategy;
    }
    // No strategy of this kind is left, for instance when a resource thief who turned to animals
    // asks for piles again.
    Bandit().GoToExit(false);
    return nullptr;
}

void BanditStrategyController::InitResourceThief() {
    auto* thief = Begin<BanditResourceThief>();
    if (!thief) return;
    // This is what ends the robbery: OnFrame sends him to the exit once the backpack can take no
    // more.
    Bandit().Backpack().SetBaseCapacity(_amount);
    thief->Init(*this, _amount);
}

void BanditStrategyController::InitAnimalThief() {
    if (auto* thief = Begin<BanditAnimalThief>()) thief->Init(*this);
}

void BanditStrategyController::Disable() {
    // For a resource thief this also leads to OnDisabled, which takes back his access to the
    // zones.
    if (_currentStrategy) _currentStrategy->SetEnabled(false);
}

Bandit& BanditStrategyController::Bandit() const {
    return *_bandit;
}

}  // namespace units
