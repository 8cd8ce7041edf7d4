#pragma once

#include "art/animals/Animals.h"
#include "engine/animation/AnimatorGraph.h"

/// The animator graphs for the models of `Animals.h`. In all of them the float "IdleOffset" keeps a herd out of step.
namespace art {

/// For the model of the same species and age.
///   float   "Speed", in units a second
///   bools   "Eat", "Lactation", "Shearing", "BirthProcess" and "ChildBorn" (both lying down), "Pregnant" (shows the
///   belly) state   "shearing" events  "OnStep", and "Play" when a mother in labour lows
AnimatorGraphRef AnimalGraph(Species species, Age age = Age::Adult);

/// For `SaddledHorse`: float "Speed" (0.2 walks, 1 gallops), event "OnStep".
AnimatorGraphRef MountGraph();
/// For an animator on that horse's part "Reins": float "Speed".
AnimatorGraphRef ReinsGraph();

/// For the turkey and the chick: floats "Speed" and "SpeedMod" (the pace of the run, so it must be set), bools
/// "Catched" and "Nesting", trigger "Feed".
AnimatorGraphRef BirdGraph();

}  // namespace art
