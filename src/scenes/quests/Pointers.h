#pragma once

#include "progression/quests/PointerTip.h"
#include "progression/tutorial/TutorialStepController.h"
#include "scenes/level/Piles.h"
#include "scenes/level/Purchases.h"

namespace scenes {

/// Over an animal's feet, the height at which a pointer's tip clears her and the bubble above her, as the camera sees
/// them.
inline constexpr float kPointerOverAnimal = 3.6f;
/// Over a square on the ground, `size` across, a pointer's tip hangs low over the middle of its far edge, just beyond
/// the icon or the name on it: over the square's middle it would dip into them wherever the camera looks down steeply,
/// as at the foot of a tall screen.
constexpr Vec3 PointerOverSquare(float size) {
    return {0, 0.5f, size / 2};
}
inline constexpr Vec3 kPointerOverPlate = PointerOverSquare(kPlateSize);
/// Where goods are taken or dropped, or an animal is led.
inline constexpr Vec3 kPointerOverZone = PointerOverSquare(kZoneSize);
/// Where every pointer over a place hangs its tip, the quest marker's and the tutorial's alike: where the place names
/// with a `progression::PointerTip`, high over an animal, and otherwise low over the far edge of a zone's square.
inline constexpr progression::PointerTips kPointerTips{.overPlace = kPointerOverZone,
                                                       .overAnimal = {0, kPointerOverAnimal, 0}};

/// Has the quest marker point at `place` over the far edge of the square of that size that lies there, for a square
/// larger or smaller than a zone.
void SetPointerTipOverSquare(GameObject& place, float size);

/// The yellow arrow that bobs and turns with its tip at `tip` in `parent`'s space. It keeps out of the face of the hero
/// who stands under it, or between it and the middle of its `place`, when its tip hangs aside of that.
GameObject& AddPointer(GameObject& parent, Vec3 tip, Handle<GameObject> place = nullptr);
/// An inactive camera that looks at `parent` from the usual angle.
GameObject& AddShotOf(GameObject& parent);

/// A pointer and a shot of `place`, for any kind of step controller. The pointer's tip hangs where `kPointerTips` has
/// it over the place, so a place that names its own tip does so first:
///
///     plate.Add<progression::TutorialStepController>(TutorialPlace(plate, "Buy Milking House"));
///     cow.Add<progression::OldCowTutorialStepController>({.base = TutorialPlace(cow, step), .isInState = ...});
progression::TutorialStepController::Setup TutorialPlace(GameObject& place, std::string stepName);

}  // namespace scenes
