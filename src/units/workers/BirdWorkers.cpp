/*
 * Steers the two poultry workers by a goal computed afresh in each frame. OnFrame calls Work and
 * walks to the point it returns, or idles when there is none; the order of the checks in Work sets
 * the priorities. _currentBird links the choice to the catching, since CanCatchBird accepts that
 * bird alone.
 */
#include "units/workers/BirdWorkers.h"

#include "animals/birds/BaseBird.h"
#include "animals/birds/BirdFeeder.h"
#include "animals/birds/BirdIncubator.h"
#include "animals/birds/BirdNest.h"
#include "animals/birds/BirdsManager.h"
#include "economy/factories/BaseConverter.h"
#include "engine/animation/Animator.h"
#include "level/carrying/BackpackController.h"
#include "units/workers/WorkerLegs.h"

namespace units {

using animals::BirdNest;

bool BirdsWorker::CanCatchBird(const level::BackpackItem& bird) const {
    return _currentBird.Get() == &bird && Backpack().CanAdd();
}

void BirdsWorker::AddCatchingBird(level::BackpackItem& bird) {
    _catchingBirds.Add(bird);
}

void BirdsWorker::RemoveCatchingBird(level::BackpackItem& bird) {
    _catchingBirds.Remove(&bird);
}

void BirdsWorker::OnFrame() {
    WorkerLegs& legs = *_setup.legs;
    legs.Animator().SetBool("CatchingBirds", !_catchingBirds.empty());
    const std::optional<Vec3> goal = Work();
    goal ? legs.WalkTo(*goal) : legs.GoIdle();
    _needFoodIcon.Show(!Yard().GetFeeder().AreFoodAvailable());
}

std::optional<Vec3> BirdsNestWorker::Work() {
    // Runs before the egg nest and incubator are refreshed, so ChooseBird sees those of the
    // previous frame.
    ChooseBird();
    ChooseEggNest();
    _incubator = Backpack().CanTake(_setup.eggType) ? Yard().GetFreeIncubator() : nullptr;

    // Loaded eggs go first, then eggs to collect, then a carried bird, and after those a new bird
    // to chase.
    if (_incubator) return _incubator->TakePoint();
    if (_eggNest) return _eggNest->BirdTakePoint();
    if (BirdNest* nest = Yard().GetFreeNest(); nest && Backpack().HaveBirds()) return nest->BirdTakePoint();
    if (_currentBird) return _currentBird->Position();
    if (Backpack().CanTake()) return Position();  // He waits with his load for room to come free.
    return std::nullopt;
}

void BirdsNestWorker::ChooseBird() {
    const bool wantsOne = Yard().GetFreeNest() && !Backpack().HaveBirds() && !_eggNest && !_incubator;
    if (!wantsOne || (_currentBird && !_currentBird->IsRoaming())) {
        _currentBird = nullptr;
    } else if (!_currentBird) {
        _currentBird = Yard().FindRoamingBird();
    }
}

void BirdsNestWorker::ChooseEggNest() {
    BirdNest* nest = Yard().HasMaxBirdsReached() ? nullptr : Yard().GetNestWithEgg(_setup.minEggsOnNest);
    if (nest == _eggNest.Get()) return;
    level::IConsumer* self = this;
    // Access moves with the choice, so he is allowed on one nest at a time.
    if (_eggNest) _eggNest->FactoryTake->AllowedConsumers.Remove(self);
    _eggNest = nest;
    if (_eggNest) _eggNest->FactoryTake->AllowedConsumers.Add(self);
}

std::optional<Vec3> BirdsFactoryWorker::Work() {
    // With two old birds he may go after one, with a single one he doesn't. The converter check
    // stands last because it may also pick a new _currentConverter.
    const bool wantsOne = Yard().GetOldBirdsAmount() > 1 && Backpack().CanAdd() && GetFreeConverter();
    _currentBird = wantsOne ? Yard().FindRoamingBird() : nullptr;
    if (!_currentBird && Backpack().CanTake() && GetFreeConverter()) return _currentConverter->DropPos();

    _currentConverter = nullptr;
    if (_currentBird) return _currentBird->Position();
    Idle();
    return std::nullopt;
}

bool BirdsFactoryWorker::GetFreeConverter() {
    // Staying with a converter that still takes input keeps him from switching goals on the way;
    // the shuffle matters only when a new one is needed.
    if (_currentConverter && _currentConverter->CanAddInput()) return true;
    Rng().Shuffle(_setup.converters);
    for (const Handle<economy::BaseConverter>& converter : _setup.converters) {
        if (!converter->Object().IsActive() || !converter->CanAddInput()) continue;
        _currentConverter = converter;
        return true;
    }
    return false;
}

void BirdsFactoryWorker::Idle() {
    if (!Backpack().CanTake()) return;
    // Idle time adds up over separate spells: 3 seconds now and just over 2 later pass a limit of
    // 5.
    _dropBirdsTimer += Time::Delta();
    if (_dropBirdsTimer <= _setup.dropBirdsIn) return;
    _dropBirdsTimer = 0;
    Backpack().ReleaseBirds();
}

}  // namespace units
