#pragma once

#include "meta/map/CloudsTransitionEffect.h"
#include "scenes/ui/Widgets.h"

namespace scenes {

struct MapScreen {
    CanvasGroup& group;
    Button& exit;
    GameObject& tutorialHand;
    GameObject& endOfTrail;  ///< Tells the player that the next ranch is not built.
};

/// What lies over the map: its exit, its hints and the banner of a ranch, which stands where it covers least of what
/// `inSight` finds on the screen.
MapScreen BuildMapScreen(GameObject& parent, std::function<std::vector<ui::InSight>()> inSight);
meta::CloudsTransitionEffect& BuildClouds(GameObject& parent);

}  // namespace scenes
