/*
 * Shows hidden objects, asks whether the player rides and passes on tutorial steps, keeping no
 * state between calls.
 */
#include "animals/yards/YardTools.h"

#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"

namespace animals {

void PopInIfHidden(GameObject& object) {
    if (object.IsActiveSelf()) return;
    object.SetActive(true);
    DoPopUp(object);
}

bool IsPlayerMounted() {
    const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance();
    // Without a player in the world the answer is false.
    return player && player->IsMounted();
}

void ReportTutorialStep(const std::string& step) {
    if (!step.empty()) Shared<TutorialProgressEvent>().Invoke(step);
}

}  // namespace animals
