#pragma once

#include "meta/map/CloudsTransitionEffect.h"
#include "scenes/ui/Widgets.h"

namespace engine {
class VirtualCamera;
}

namespace scenes {

struct MapScreen {
    CanvasGroup& group;
    Button& exit;
    GameObject& tutorialHand;
    GameObject& endOfTrail;  ///< Tells the player that the next ranch is not built.
};

/// Whom the banner of a ranch watches: it closes once `rider` is further than `reach` from its plate, and `view`, the
/// camera that follows him, holds the plate meanwhile.
struct BannerWatch {
    GameObject& rider;
    float reach;
    VirtualCamera& view;
};

/// What lies over the map: its exit, its hints and the banner of a ranch, which stands where it covers least of what
/// `inSight` finds on the screen.
MapScreen BuildMapScreen(GameObject& parent, const BannerWatch& watch,
                         std::function<std::vector<ui::InSight>()> inSight);
meta::CloudsTransitionEffect& BuildClouds(GameObject& parent);

}  // namespace scenes
