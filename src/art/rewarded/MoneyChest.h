#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/model/Model.h"

namespace art {

using namespace engine;

/// The strongbox's width and depth on the ground, before its lid opens.
inline constexpr Vec2 kMoneyChestFootprint{1.1f, 0.72f};

/// A strongbox of banded planks, heaped with coins under its lid. Its "Body" holds all of it, "Shake" rattles within
/// that, and its "Lid" swings open about x from the back.
ModelRef MoneyChest();
/// States "reveal" (it pops up), "open" (the lid flies up over the coins) and "hide" (it sinks away), each entered from
/// its start; a second layer rattles it all the while.
AnimatorGraphRef MoneyChestGraph();

}  // namespace art
