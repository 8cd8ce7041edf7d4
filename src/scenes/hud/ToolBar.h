#pragma once

#include "scenes/ui/Widgets.h"

namespace scenes {

/// The last-used tool at the left edge of the screen, and the grid of all tools that unfolds from it.
void BuildToolBar(ui::Parent screen);

}  // namespace scenes
