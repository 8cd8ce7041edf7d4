#pragma once

#include "progression/tutorial/TutorialStepController.h"

namespace scenes {

/// Over an animal's feet, the height at which a pointer's tip clears her and the bubble above her, as the camera sees
/// them.
inline constexpr float kPointerOverAnimal = 3.6f;

/// The yellow arrow that bobs and turns with its tip at `tip` in `parent`'s space.
GameObject& AddPointer(GameObject& parent, Vec3 tip);
/// An inactive camera that looks at `parent` from the usual angle.
GameObject& AddShotOf(GameObject& parent);

/// A pointer and a shot of `parent`, for any kind of step controller:
///
///     plate.Add<progression::TutorialStepController>(TutorialPlace(plate, "Buy Milking House"));
///     cow.Add<progression::OldCowTutorialStepController>({.base = TutorialPlace(cow, step, 2.6f), .isInState = ...});
progression::TutorialStepController::Setup TutorialPlace(GameObject& parent, std::string stepName, float height = 1.2f);

}  // namespace scenes
