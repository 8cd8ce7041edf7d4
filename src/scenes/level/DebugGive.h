#pragma once

namespace scenes {

class Hud;

/// Adds the buttons that hand out goods to the debug panel, if the HUD has one.
void AddDebugGive(Hud& hud);

}  // namespace scenes
