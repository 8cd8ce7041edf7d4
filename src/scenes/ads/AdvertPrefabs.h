#pragma once

#include "core/Game.h"

namespace scenes {

/// What adverts need for the whole process: the countdown, the app-open manager, and the screen on which the desktop's
/// adverts play. It outlives its scene, and adds nothing a second time.
void AdvertScreens(GameObject& self);

/// What they need on each ranch: their pacing, and the popup for rewarded offers.
void BuildRanchAdverts(GameObject& root);

}  // namespace scenes
