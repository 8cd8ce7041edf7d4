/*
 * Tracks whether the player is inside the volume, ignoring other colliders, and raises OnExit when
 * a crossing puts him on the wanted side.
 */
#include "economy/town/ExitTrigger.h"

#include "engine/physics/Collider.h"
#include "level/player/Player.h"

namespace economy {

void ExitTrigger::OnCrossed(const Collider& other, bool inside) {
    if (!other.Object().Find<level::Player>()) return;
    _isPlayerInside = inside;
    if (IsPlayerInRightPlace()) OnExit.Invoke();
}

}  // namespace economy
