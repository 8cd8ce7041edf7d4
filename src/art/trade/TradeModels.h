#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/model/Model.h"

/// What stands where the ranch earns its money: the market's building site, the buyers' stands and the nugget pits.
/// Fronts are towards -z.
namespace art {

using namespace engine;

/// Stakes and string round a stack of boards, where a market stall will stand.
ModelRef StallSite();

inline constexpr Vec2 kBuyerStandSize{4.4f, 1};
/// A hitching rail under a sign that shows `portrait`. Marks "Buyer".
ModelRef BuyerStand(const ModelRef& portrait);

inline constexpr Vec2 kTraderCartSize{3.5f, 1.9f};
/// A pedlar's van, side on, with shelves behind its shutters.
ModelRef TraderCartModel();
/// States "windows_closed" and "windows_opens".
AnimatorGraphRef TraderCartGraph();

/// A mound of earth with gold glinting in it, about 1.7 across.
ModelRef PitModel();
/// Triggers "StartDripping", "CompleteDripping" and "CancelDripping". Raises "OnSpadeful" as the shovel bites,
/// and "OnMaterialMustBeChanged" in mid-dig.
AnimatorGraphRef PitGraph();

}  // namespace art
