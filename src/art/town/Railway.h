#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/base/Color.h"
#include "engine/model/Model.h"

namespace art {

using namespace engine;

/// Between the middles of two coupled cars.
inline constexpr float kTrainCarSpacing = 4.2f;

/// Like its wagons, it stands on the rails facing +z. Marks "Funnel".
ModelRef Locomotive();
/// Marks "Load", the middle of its deck.
ModelRef FreightWagon(Color paint);
/// For both. Bools "Going" (forwards) and "Backing".
AnimatorGraphRef TrainGraph();

/// Boards along x, with a lamp at either end.
ModelRef StationPlatform(Vec2 size);

}  // namespace art
