#pragma once

#include "core/Game.h"
#include "core/kinds/RewardedType.h"

namespace ads {

/// What analytics calls a placement. Throws for `None`, `MoneyChest` and any set of several.
std::string ConvertRvTypeToAnalyticsString(RewardedType rewardedType, bool highValue);

}  // namespace ads
