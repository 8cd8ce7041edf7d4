#include "animals/visuals/AnimalStatus.h"

#include "animals/herd/BaseAnimal.h"
#include "animals/states/AnimalStates.h"
#include "animals/yards/AnimalsManager.h"
#include "core/pops/Pops.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Image.h"

namespace animals {

void AnimalStatus::OnCreated() {
    PopDownAtOnce(*_setup.bubble);
    _setup.animal->OnStateChanged.Subscribe(this, &AnimalStatus::OnStateChanged);
    // It would hang in the face of whoever carries a newborn.
    _setup.animal->OnTakenFromBirthHouse.Subscribe(this, &AnimalStatus::Forget);
}

void AnimalStatus::OnFrame() {
    Refresh();
}

void AnimalStatus::OnStateChanged(const std::string& state) {
    const Sprite* sprite = _setup.statuses.Find(state);
    _wants = sprite != nullptr;
    if (!sprite) return Refresh();
    _setup.icon->SetSprite(*sprite);
    if (_isShown) PopUp();  // A new wish pops up again.
    Refresh();
}

void AnimalStatus::Forget() {
    _wants = false;
    Refresh();
}

void AnimalStatus::Refresh() {
    // A led animal is on its way to what it wants, and its bubble would hang in the face of whoever leads it.
    const bool shows = _wants && !_setup.animal->IsLed();
    if (std::exchange(_isShown, shows) == shows) return;
    if (shows) {
        PopUp();
    } else {
        DoPopDown(*_setup.bubble);
    }
}

void AnimalStatus::PopUp() {
    float top = _setup.highest;
    for (const Handle<ModelRenderer>& figure : _setup.figures) {
        if (!figure->IsActiveAndEnabled()) continue;
        // Out of sight her body may stand as it was last seen, so it takes the pose of the last frame played first.
        if (Animator* animator = figure->Object().Find<Animator>()) animator->CatchUp();
        top = figure->WorldBounds().max.y - Position().y;
    }
    _setup.sign->SetLocalPosition(kUp * std::min(top + _setup.gap, _setup.highest));
    DoPopUp(*_setup.bubble);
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
