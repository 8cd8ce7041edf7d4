/*
 * Ties the button to the player's rope: it starts popped down, and each report from the rope's
 * OnStick either pops it up with the portrait of the tied animal or pops it down.
 */
#include "level/ropes/LetGoButton.h"

#include "animals/herd/BaseAnimal.h"
#include "core/pops/Pops.h"
#include "engine/ui/Image.h"
#include "level/player/Player.h"
#include "level/ropes/SimpleRope.h"

namespace level {

void LetGoButton::OnClick() {
    _setup.player->LetGo();
}

void LetGoButton::OnCreated() {
    PopDownAtOnce(Object());
    _setup.player->Rope().OnStick.Subscribe(this, &LetGoButton::OnRopeStick);
}

void LetGoButton::OnRopeStick(bool sticked) {
    const animals::BaseAnimal* animal = _setup.player->Rope().GetAnimal();
    // A follower may be tied with no animal set, and then there is no type to choose a portrait
    // by.
    if (!sticked || !animal) return void(DoPopDown(Object()));
    _setup.portrait->SetSprite(_setup.portraitOf(animal->Type()));
    DoPopUp(Object());
}

}  // namespace level
