/*
 * Tints a ground image as the player enters and leaves the trigger.
 */
#include "level/zones/ZoneHighlight.h"

#include "core/pops/Pops.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "level/player/PlayerRefSO.h"

namespace level {

// Puts the idle tint back even with the player still inside, so a zone switched off does not stay
// lit.
void ZoneHighlight::OnDisabled() {
    _setup.ground->SetTint(_setup.idle);
}

void ZoneHighlight::OnTriggerEnter(Collider& other) {
    if (!Shared<PlayerRefSO>().IsOn(other.Object())) return;
    _setup.ground->SetTint(_setup.active);
    DoPulse(*_setup.ground->Object().Parent());
}

void ZoneHighlight::OnTriggerExit(Collider& other) {
    if (Shared<PlayerRefSO>().IsOn(other.Object())) _setup.ground->SetTint(_setup.idle);
}

}  // namespace level
