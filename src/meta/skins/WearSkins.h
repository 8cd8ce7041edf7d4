#pragma once

#include "meta/skins/SkinData.h"

namespace meta {

/// Puts each of these on its target, through that target's changer: what the player has just been given. A pack's own
/// name wears nothing.
void WearSkins(const std::vector<const BaseSkinData*>& skins);

}  // namespace meta
