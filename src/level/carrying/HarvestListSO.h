#pragma once

#include "core/Game.h"

namespace level {

class BackpackItem;

/// What lies on the ground of one crop, for the workers who collect it. It lasts as long as its ranch.
struct HarvestListSO {
    std::vector<Handle<BackpackItem>> RipeItems;     ///< Not yet touched.
    std::vector<Handle<BackpackItem>> DroppedItems;  ///< Knocked loose and ready to be picked up.
};

}  // namespace level
