#pragma once

#include "art/buildings/BuildingKit.h"
#include "engine/animation/AnimatorGraph.h"

/// The buildings of the poultry yard, with their fronts towards -z.
namespace art {

inline constexpr Vec2 kCoopSize{2.2f, 1.8f};

/// A straw nest before a little hut. "Hen" sits on it; "Egg" starts hidden. Marks "Seat".
ModelRef NestBox();
/// The same, with a snake coiled on the straw and its egg.
ModelRef SnakeNest();
/// Trigger "Finish" has the hen lay; event "OnEggRolled".
AnimatorGraphRef NestGraph();

/// A bed of straw under a warm lamp. Marks "Bed".
ModelRef Incubator();
/// In two halves, "Top" upon "Shell".
ModelRef HatchingEgg();
/// Triggers "Finish", which cracks it, and "Reset"; event "OnCrack".
AnimatorGraphRef HatchingEggGraph();

}  // namespace art
