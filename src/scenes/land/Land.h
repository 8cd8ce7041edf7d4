#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/content/Content.h"
#include "engine/model/Outlines.h"

namespace scenes {

/// A rectangle of ground, in (x, z), that something else needs for itself.
struct Clearing {
    Vec2 center{0};
    Vec2 size{1};
    float yaw = 0;
    bool keepsGrass = false;  ///< Tufts and flowers may stay, as in a yard or along a route; nothing that blocks does.
};

/// Lays out a ranch's landscape from its `land.yaml` (see `LandPlan` for the keys): sets the daylight, and adds the
/// scenery, the ground that agents walk on, obstacles for whatever stands in their way, and a floor for ray casts.
/// Plants and stones are strewn over all that is neither path, water nor clearing, the same way every time, and where
/// they would stop walkers they keep the gaps to whatever else does so shut or wide enough to walk: to what the land
/// puts up, and to `standing`, the ground that the ranch's things take up, bought or not, in (x, z).
void BuildLand(GameObject& root, const ContentNode& land, const std::vector<Clearing>& clearings = {},
               const std::vector<Outline>& standing = {});

}  // namespace scenes
