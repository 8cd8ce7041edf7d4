#include "animals/yards/YardTools.h"

#include "core/events/Channels.h"
#include "core/pops/Pops.h"

namespace animals {

void PopInIfHidden(GameObject& object) {
    if (object.IsActiveSelf()) return;
    object.SetActive(true);
    DoPopUp(object);
}

void ReportTutorialStep(const std::string& step) {
    if (!step.empty()) Shared<TutorialProgressEvent>().Invoke(step);
}

}  // namespace animals
