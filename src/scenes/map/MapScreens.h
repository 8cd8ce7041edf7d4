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

/// What lies over the map: its exit, its hints and the banner of a ranch.
MapScreen BuildMapScreen(GameObject& parent);
meta::CloudsTransitionEffect& BuildClouds(GameObject& parent);

}  // namespace scenes
