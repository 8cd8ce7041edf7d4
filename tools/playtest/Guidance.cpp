#include "playtest/Guidance.h"

#include "core/save/SaveFile.h"
#include "progression/quests/QuestsController.h"
#include "progression/tutorial/TutorialListSO.h"
#include "progression/tutorial/TutorialStepController.h"

namespace tools {

using namespace progression;

Guidance Guidance::Read() {
    Guidance guidance;
    const Handle<QuestsController> quests = Shared<QuestsControllerRefSO>().Instance();
    if (quests && quests->CurrentQuest() && quests->CurrentQuestData()) {
        const QuestData& step = *quests->CurrentQuestData();
        guidance = {.step = "quest step " + step.Name,
                    .quest = quests->CurrentQuest()->Name(),
                    .key = step.IsEarn ? step.EarnCondition : step.Condition,
                    // A step with nothing of its own to show yet, such as an old animal that is still to come,
                    // leads where the arrows do: to what it waits on in the meanwhile, like a hungry yard's trough.
                    .target = step.Target() ? step.Target() : step.NextStop(),
                    .lead = step.NextStop(),
                    .isSavingUp = step.IsEarn};
    }

    const TutorialListSO& tutorial = Shared<TutorialListSO>();
    const TutorialInfo* lesson = tutorial.GetInfo(core::SaveFile::Instance().tutorialStepName());
    if (!lesson || TutorialListSO::IsAwaitingActivation(*lesson)) return guidance;
    guidance.step = "tutorial step " + lesson->StepName;
    if (const TutorialStepController* place = tutorial.GetListener(lesson->StepName)) guidance.target = place->Object();
    guidance.lead = guidance.target;
    return guidance;
}

}  // namespace tools
