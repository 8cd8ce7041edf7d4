#pragma once

#include "core/Game.h"

namespace scenes {

/// The effect sounds and the music. Built once, in the first scene; the object then outlives every scene, so that
/// the tune plays on through loading. Later copies stay empty.
void SoundPlayers(GameObject& object);

}  // namespace scenes
