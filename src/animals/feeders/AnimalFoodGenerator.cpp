/*
 * Gives a fresh food item to whoever completes the fill bar. Each frame either continues the
 * current turn or starts one for a ready bystander; the completed bar then leads to GiveFood,
 * which fills the unit's hands and ends the turn.
 */
#include "animals/feeders/AnimalFoodGenerator.h"

#include "animals/yards/YardTools.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/workers/IInteractor.h"
#include "level/zones/FillBarInteractable.h"

namespace animals {

void AnimalFoodGenerator::OnCreated() {
    _setup.fillBarInteractable->OnInteractionComplete.Subscribe(this, &AnimalFoodGenerator::GiveFood);
}

void AnimalFoodGenerator::OnFrame() {
    if (_bystanders.WatchTurn(Object())) return;
    if (Collider* unit = _bystanders.FindReady(Object(), false)) _bystanders.StartTurn(*unit);
}

void AnimalFoodGenerator::GiveFood() {
    level::IInteractor* unit = _bystanders.Current();
    // The bar can complete with no unit on turn, and then nothing is spawned or reported.
    if (!unit) return;

    for (const std::string& step : _setup.tutorialsOnInteracted) ReportTutorialStep(step);
    const GameObject& from = *_setup.itemSpawnPos;
    unit->ItemsHolder().GiveToHolder(_setup.resource,
                                     Instantiate(_setup.item, nullptr, from.Position(), from.Rotation()));
    StopCurrentInteraction();
    for (const auto& caller : _setup.onGiveProgress) level::Call(caller);
}

}  // namespace animals
