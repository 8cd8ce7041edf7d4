/*
 * Sells the animals that follow the player to the market, one by one. Entering the trigger gathers
 * the followers into a herd, and a routine then takes over, pays for and sends off each animal,
 * with a pause between them. One member set keeps an animal from joining two sales, and a list
 * keeps the sold ones until the gates event destroys them.
 */
#include "economy/market/HorsesBuyer.h"

#include "animals/herd/BaseAnimal.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "core/analytics/Analytics.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/sound/Sounds.h"
#include "core/tuning/MarketSettingsSO.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "level/money/MoneyItem.h"
#include "level/player/PlayerRefSO.h"
#include "level/progress/SimpleProgressCaller.h"

namespace economy {
namespace {

using animals::BaseAnimal;

constexpr float kExitSearchRadius = 3;
constexpr float kBanknoteInterval = 0.1f;
constexpr float kPitchMod = 10;

}  // namespace

void HorsesBuyer::OnCreated() {
    Shared<GatesStateChangedEvent>().Subscribe(this, &HorsesBuyer::RemoveSold);
}

void HorsesBuyer::OnTriggerEnter(Collider& other) {
    if (!Shared<level::PlayerRefSO>().IsOn(other.Object())) return;
    Animals following;
    for (BaseAnimal* animal : _setup.horsesManager->AnimalsIn<animals::FollowState>()) {
        // An animal already waiting in a running sale is not added again, so walking in and out of
        // the trigger cannot sell it twice.
        if (_awaitingTurn.Add(animal)) following.emplace_back(animal);
    }
    if (!following.empty()) StartRoutine(Sell(std::move(following)));
}

Routine HorsesBuyer::Sell(Animals herd) {
    Analytics::Design(NameOf(herd.front()->Type()) + "_sold", "Number", std::to_string(herd.size()));
    _setup.horsesManager->SetSellCooldown();
    Shared<TutorialProgressEvent>().Invoke(_setup.tutorialSellHorse);

    std::size_t exit = 0;
    for (const Handle<BaseAnimal>& animal : herd) {
        // Comes before the null check, so that an animal that vanished during the pauses also
        // leaves the set. No pause lies between this and SetIdle, so another trigger cannot fall
        // in between.
        _awaitingTurn.Remove(animal);
        if (!animal) continue;
        TakeOver(*animal);
        PayFor(*animal);
        // With three exit points the animals go to 0, 1, 2, then 0 again. Skipped animals use up
        // no point.
        SendOff(*animal, _setup.horsesExitPoints.at(exit++ % _setup.horsesExitPoints.size())->Position());
        co_await Seconds(_setup.buyTickRate);
    }
    if (_setup.rideCameraBack) _setup.rideCameraBack->SetActive(true);
    _setup.horsesManager->UpdateCounter();
}

void HorsesBuyer::TakeOver(BaseAnimal& animal) {
    Shared<OnAnimalDisappearEvent>().Invoke(animal);
    animal.RemoveMyData();
    _setup.horsesManager->SetAnimalAsBusy(animal, true);
    _listToRemove.emplace_back(animal);
    animal.SetIdle();
}

void HorsesBuyer::PayFor(const BaseAnimal& animal) {
    const int price = _setup.settings->HorseCost;
    Shared<MoneySO>().Add(price);
    level::Call(_setup.sellProgress);
    Shared<AnimalSoldEvent>().Invoke(animal.Type(), 1);
    Analytics::ResourceFlow(ResourceFlowType::Source, "HorseSell", price, "Market_Selling", "Money",
                            ItemFlowReason::Progression);
    StartRoutine(ThrowBanknotes());
}

void HorsesBuyer::SendOff(BaseAnimal& animal, Vec3 exit) {
    animal.Agent().SetEnabled(true);
    // Falls back to the raw exit position when no navigable point lies within the radius.
    animal.MoveUntilFinish(Navigation::SamplePosition(exit, kExitSearchRadius).value_or(exit), {});
}

Routine HorsesBuyer::ThrowBanknotes() {
    for (int i = 0; i < _setup.visualMoneyPerHorse; ++i) {
        auto& banknote = Instantiate(_setup.moneyItem, nullptr, Position() + kUp).Get<level::MoneyItem>();
        banknote.FlyToPlayer(Sounds::RunPitch(i, kPitchMod));
        co_await Seconds(kBanknoteInterval);
    }
}

void HorsesBuyer::RemoveSold() {
    // The member is emptied before the loop, so the loop runs over its own list whatever the
    // destruction sets off.
    for (const Handle<BaseAnimal>& animal : std::exchange(_listToRemove, {})) {
        if (animal) animal->Object().Destroy();
    }
}

}  // namespace economy
