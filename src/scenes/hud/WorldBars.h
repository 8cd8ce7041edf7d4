#pragma once

#include "art/ui/Theme.h"
#include "core/fillbars/FillBar.h"
#include "core/fillbars/TriggerFillBar.h"
#include "engine/ui/Sprite.h"

namespace scenes {

/// A bar floating at a local position, hidden until shown. With an icon it says what is being made.
FillBar& AddFillBar(GameObject& parent, Vec3 position, Sprite icon = {}, art::theme::Hue hue = art::theme::Hue::Green);
/// The same as a ring that fills round an icon: for what the player is taking or catching.
FillBar& AddFillDial(GameObject& parent, Vec3 position, Sprite icon);

/// A marked square on the ground, `size` across, that fills up while the player stands still in it.
TriggerFillBar& AddStandStillZone(GameObject& parent, Vec3 position, Sprite icon, float size = 1.9f);

}  // namespace scenes
