// How a yard decides, frame by frame, what its idle animals do next.

#include "animals/herd/BaseAnimal.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "animals/yards/Nursery.h"
#include "animals/yards/YardTools.h"
#include "core/save/SaveFile.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace animals {
namespace {

// The first sale is of a small herd, and leaves one animal behind.
constexpr int kFirstSaleAnimals = 2;
constexpr int kFirstSaleReserve = 1;

/// Gives the task to the first `most` candidates, and says whether anybody got it.
template <class State>
bool Assign(const std::vector<BaseAnimal*>& candidates, int most,
            const Handle<level::SimpleProgressCaller>& progress = {}) {
    // `most` may be zero or below, for instance when a herd is over its limit; the loop then never
    // runs and the result is false.
    const int amount = std::min(most, Count(candidates));
    for (int i = 0; i < amount; ++i) {
        candidates[i]->SetState<State>();
        level::Call(progress);
    }
    return amount > 0;
}

void CountDown(float& cooldown) {
    cooldown = std::max(cooldown - Time::Delta(), 0.f);
}

}  // namespace

void AnimalsManager::OnFrame() {
    if (!IsUnlocked()) return;
    CountDown(_saveData->CooldownDeath);
    CountDown(_saveData->CooldownBirth);
    CountDown(_saveData->CooldownLactation);
    CountDown(_saveData->CooldownSell);
    CountDown(_saveData->CooldownShearing);
    // The pause between meals runs only while nobody is on the list of eaters, so a long meal
    // can't overlap the next.
    if (_saveData->EatingAnimals.empty()) CountDown(_saveData->CooldownEat);
    Manage();
}

// Each step asks anew for idle animals, so those earlier in this order have first pick. Hunger
// takes every idle animal at once, so lactation and death depend on the frames when it isn't due.
void AnimalsManager::Manage() {
    TryToWantsToSell();
    TryToSetBirth();
    TryToSetHungry();
    TryToSetLactation();
    TryToSetDeath();
}

bool AnimalsManager::AwaitsFirstSale() const {
    return _setup.readyToSellProgress && _setup.readyToSellProgress->GetProgress() == 0;
}

void AnimalsManager::TryToWantsToSell() {
    if (!_setup.canBecomeWantsToSell || _saveData->CooldownSell > 0 || IsPlayerMounted()) return;

    const std::vector<BaseAnimal*> idle = AnimalsIn<IdleState>();
    const int selling = CountAnimalsInState<WantsSellState, FollowState>(Type());
    const int reserve = AwaitsFirstSale() ? kFirstSaleReserve : CurrentUpgrade().MinAnimalsAmount;
    // Animals already waiting or following are taken off the herd count: 8 animals, 1 of them
    // selling and a reserve of 4 leave 3, or fewer if fewer are idle.
    const int amount = std::min(Count(idle), CountAnimalsOfType(Type()) - selling - reserve);
    if (AwaitsFirstSale()) {
        const int adults = CountAnimalsHavingOldness(Type(), AnimalOldness::Middle);
        // Three idle adults pass, with an amount of 3 - 0 - 1 = 2 and 3 adults against 2 + 1. With
        // two the amount is 1 and the sale waits.
        if (selling > kFirstSaleAnimals || amount < kFirstSaleAnimals || adults < kFirstSaleAnimals + reserve) return;
        if (SaveFile::Instance().GetProgress(_setup.progressToAllowSell) == 0) return;
    }

    if (!Assign<WantsSellState>(idle, amount, _setup.readyToSellProgress)) return;
    if (_setup.sellHorsesTutorManualActivator) _setup.sellHorsesTutorManualActivator->Activate();
}

void AnimalsManager::TryToSetBirth() {
    if (_saveData->CooldownBirth > 0 || GetNursery().FreeSlots() <= 0) return;
    // No births are pending past this line, so `room` below needn't allow for unborn young.
    if (CountAnimalsInState<PregnantState, BirthProcessState>(Type()) > 0) return;

    const AnimalManagerUpgrade& level = CurrentUpgrade();
    // A limit of 10 and a herd of 9 leave room for 1, even if BirthMax is 2. In a full herd nobody
    // is picked and the cooldown stays at 0, so the next frame tries again.
    const int room = level.MaxAnimalsAmount - CountAnimalsOfType(Type());
    if (!Assign<PregnantState>(AnimalsIn<IdleState>(), std::min(level.BirthMax, room))) return;
    _saveData->CooldownBirth = level.CooldownBirth.GetRandom();
}

void AnimalsManager::TryToSetHungry() {
    if (_saveData->CooldownEat > 0 || AwaitsFirstSale()) return;

    const std::vector<BaseAnimal*> idle = AnimalsIn<IdleState>();
    if (!Assign<HungryState>(idle, Count(idle))) return;
    // `idle` was gathered before the states changed, so it still lists those who just got hungry.
    // Their ids hold back CooldownEat in OnFrame().
    for (const BaseAnimal* animal : idle) _saveData->EatingAnimals.push_back(animal->SaveData().Id);
    _saveData->CooldownEat = CurrentUpgrade().CooldownEat.GetRandom();
}

void AnimalsManager::TryToSetLactation() {
    if (!_setup.canBecomeLactation || _saveData->CooldownLactation > 0) return;
    const int houses = Count(_saveData->LactationHouseLevels);
    // With no houses this is 0 >= 0, so nobody starts lactating before there is one.
    if (CountAnimalsInState<LactationState, LactationProcessState>(Type()) >= houses) return;

    const AnimalManagerUpgrade& level = CurrentUpgrade();
    if (!Assign<LactationState>(AnimalsIn<IdleState>(), std::min(level.LactationMax, houses))) return;
    _saveData->CooldownLactation = level.CooldownLactation.GetRandom();
}

void AnimalsManager::TryToSetDeath() {
    if (!_setup.canBecomeOld || _saveData->CooldownDeath > 0) return;
    const int houses = Count(_saveData->DeathHouseLevels);
    if (CountAnimalsInState<OldState, DeathProcessState>(Type()) >= houses) return;
    const AnimalManagerUpgrade& level = CurrentUpgrade();
    const int total = CountAnimalsOfType(Type());
    // The 1 spares a lone animal even where the minimum is 0.
    if (total <= std::max(level.MinAnimalsAmount, 1)) return;

    std::vector<BaseAnimal*> grown = GrownAndIdle();
    if (grown.empty()) {
        TryFeedOneHungryAnimal();
        // Asked again because a hungry adult may just have been set idle.
        grown = GrownAndIdle();
    }
    // A herd of 7 with a minimum of 6 gives up 1, though DeathMax and the houses might allow 2.
    const int amount = std::min({level.DeathMax, total - level.MinAnimalsAmount, houses});
    if (!Assign<OldState>(grown, amount, _setup.readyToDieProgress)) return;
    _saveData->CooldownDeath = level.CooldownDeath.GetRandom();
}

std::vector<BaseAnimal*> AnimalsManager::GrownAndIdle() const {
    std::vector<BaseAnimal*> grown = AnimalsIn<IdleState>();
    std::erase_if(grown, [](const BaseAnimal* animal) { return animal->SaveData().Oldness != AnimalOldness::Middle; });
    return grown;
}

void AnimalsManager::TryFeedOneHungryAnimal() {
    // Outside the tutorial step that deadTutorial names, hungry animals are left to their meal.
    if (_setup.deadTutorial.empty() || SaveFile::Instance().tutorialStepName() != _setup.deadTutorial) return;
    for (BaseAnimal* animal : AnimalsIn<HungryState>()) {
        // A child that was let off its meal would never grow up.
        if (animal->SaveData().Oldness == AnimalOldness::Middle) return animal->SetIdle();
    }
}

void SheepManager::Manage() {
    // The common tasks go first, so shearing picks among the sheep they left idle.
    AnimalsManager::Manage();
    TryToSetShearing();
}

void SheepManager::TryToSetShearing() {
    if (SaveData()->CooldownShearing > 0) return;
    const int houses = Count(SaveData()->ShearingHouseLevels);
    if (CountAnimalsInState<ShearingState, ShearingProcessState>(Type()) >= houses) return;

    std::vector<BaseAnimal*> woolly = AnimalsIn<IdleState>();
    // Filtered before Assign(), which takes the first candidates without looking at them.
    std::erase_if(woolly, [](const BaseAnimal* sheep) { return !sheep->CanShearing(); });
    if (!Assign<ShearingState>(woolly, std::min(CurrentUpgrade().ShearingMax, houses))) return;
    SaveData()->CooldownShearing = CurrentUpgrade().CooldownShearing.GetRandom();
}

}  // namespace animals
