#include "animals/visuals/AnimalStatus.h"

#include "animals/herd/BaseAnimal.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "core/pops/Pops.h"
#include "engine/ui/Image.h"

namespace animals {

void AnimalStatus::OnCreated() {
    PopDownAtOnce(*_setup.bubble);
    _setup.animal->OnStateChanged.Subscribe(this, &AnimalStatus::OnStateChanged);
    // It would hang in the face of whoever carries a newborn.
    _setup.animal->OnTakenFromBirthHouse.Subscribe(this, &AnimalStatus::Hide);
}

void AnimalStatus::OnStateChanged(const std::string& state) {
    const Sprite* sprite = _setup.statuses.Find(state);
    if (!sprite) return Hide();
    _isShown = true;
    _setup.icon->SetSprite(*sprite);
    DoPopUp(*_setup.bubble);
}

void AnimalStatus::Hide() {
    if (std::exchange(_isShown, false)) DoPopDown(*_setup.bubble);
}

void SellStateStatus::OnCreated() {
    PopDownAtOnce(*_setup.image);
}

void SellStateStatus::OnFrame() {
    _untilCheck -= Time::Delta();
    if (_untilCheck > 0) return;
    _untilCheck = _setup.updateRate;

    const bool isWanted = !_setup.manager->AnimalsIn<WantsSellState>().empty();
    if (std::exchange(_isShown, isWanted) == isWanted) return;
    isWanted ? DoPopUp(*_setup.image) : DoPopDown(*_setup.image);
}

}  // namespace animals
