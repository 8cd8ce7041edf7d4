#pragma once

#include "core/popups/CloseBackground.h"
#include "scenes/ui/Widgets.h"

namespace core {
class RvTicketsViewActivator;
}

namespace scenes {

/// The dimmed screen behind a window; add it first, so that the window covers it. It is out of the way until shown.
CloseBackground& AddCloseBackground(ui::Parent parent);

/// The free tickets' window, and their flight to the counter's icon.
void BuildTicketsTutorial(GameObject& root, RvTicketsViewActivator& counter, UiRect& counterIcon);
/// The invitation to the survey, over the hint at the bottom; gives its place.
UiRect& BuildFeedbackBanner(ui::Parent screen);

}  // namespace scenes
