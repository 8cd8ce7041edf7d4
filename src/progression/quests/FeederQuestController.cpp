/*
 * When the butcher's purchase key is raised while the feeder already has food available, calls the
 * feeding step's own progress caller.
 */
#include "progression/quests/FeederQuestController.h"

#include "animals/feeders/Feeder.h"
#include "core/events/Channels.h"
#include "level/progress/SimpleProgressCaller.h"

namespace progression {

void FeederQuestController::OnCreated() {
    Shared<ProgressEvent>().Subscribe(this, [this](const std::string& key) {
        if (key == _setup.buyButcherProgress && _setup.feeder->AreFoodAvailable()) _setup.feedTheCowsCaller->Call();
    });
}

}  // namespace progression
