/*
 * Names the shared reference to the player and its setter.
 */
#pragma once

#include "core/references/BaseRefSO.h"

namespace level {

class Player;

using PlayerRefSO = BaseRefSO<Player>;
using PlayerRefSetter = BaseRefSetter<Player>;

}  // namespace level
