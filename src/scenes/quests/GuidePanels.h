#pragma once

#include <string>

#include "scenes/hud/Hud.h"

namespace core {
struct PriceListSO;
}

namespace scenes {

// The two panels share the HUD's quest area, so a ranch starts its quests when its tutorial is over.

void AddTutorialPanel(Hud& hud);
/// With a `firstRewardKey` the player has to tap for the first reward, which raises that key. The tutorial's panel, if
/// the ranch has one, is added first.
void AddQuestPanel(Hud& hud, const PriceListSO& prices, const std::string& firstRewardKey);
void AddHintLine(Hud& hud);

}  // namespace scenes
