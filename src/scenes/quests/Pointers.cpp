/*
 * Makes the arrows and the camera shots that draw the player's eye to a place. TutorialPlace joins
 * one of each into the setup of a step controller, while the other functions also serve callers
 * that need just one part.
 */
#include "scenes/quests/Pointers.h"

#include "art/guides/Guides.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ModelRenderer.h"
#include "progression/guides/Bobbing.h"
#include "progression/guides/ClearOfTheHero.h"

namespace scenes {

// A square 4 across puts the tip at {0, 0.5, 2}.
void SetPointerTipOverSquare(GameObject& place, float size) {
    place.Add<progression::PointerTip>({.tip = PointerOverSquare(size)});
}

GameObject& AddPointer(GameObject& parent, Vec3 tip, Handle<GameObject> place) {
    GameObject& pointer = parent.AddChild("Pointer", tip);
    ModelRenderer& model =
        pointer.Add<ModelRenderer>({.model = art::PointerModel(), .material = {.unlit = true, .inFront = true}});
    pointer.Add<progression::Bobbing>({.duration = 0.6f});
    pointer.Add<progression::ClearOfTheHero>({.model = model, .place = std::move(place)});
    return pointer;
}

GameObject& AddShotOf(GameObject& parent) {
    GameObject& shot = parent.AddChild("Shot");
    // Switched off before the camera is added, so that adding it cannot move the view.
    shot.SetActive(false);
    shot.Add<VirtualCamera>({.follow = parent, .blendIn = 0.8f});
    return shot;
}

progression::TutorialStepController::Setup TutorialPlace(GameObject& place, std::string stepName) {
    // Added at the place's origin and then moved in world space, because a local offset would turn
    // with the place. The tip is worked out just once, here, so a PointerTip added later has no
    // effect on this arrow.
    GameObject& pointer = AddPointer(place, kZero, place);
    // Along the world's axes, as squares lie unturned whichever way the place faces.
    pointer.SetPosition(place.Position() + kPointerTips.Over(place));
    return {.stepName = std::move(stepName), .pointer = pointer, .cam = AddShotOf(place)};
}

}  // namespace scenes
