/*
 * Hides its object, then remembers the step at which the named quest is first seen and highlights
 * it until an update brings another step or none. It then unsubscribes, so the highlight runs at
 * most once in the component's life.
 */
#include "progression/quests/QuestUITrigger.h"

#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "progression/quests/Quest.h"

namespace progression {

void QuestUITrigger::OnCreated() {
    _setup.objToEnable->SetActive(false);
    if (SaveFile::Instance().GetProgress(_setup.progressToSkipTrigger) > 0) return;

    Shared<QuestUpdatedEventSO>().Subscribe(this, &QuestUITrigger::OnQuestUpdated);
    // The quest may already be under way, and its update may have gone out before this subscribed.
    OnQuestUpdated();
}

void QuestUITrigger::OnQuestUpdated() {
    const bool isRunning = SaveFile::Instance().quest() == _setup.questName;
    const Quest* quest = isRunning ? Shared<QuestListSO>().FindQuest(_setup.questName) : nullptr;
    const QuestData* step = quest ? quest->Current() : nullptr;
    if (!_step) {
        if (!step) return;
        _step = step;
        _waitRoutine = StartRoutine(Highlight());
        return;
    }
    if (step == _step) return;

    // The routine may still be waiting for a reward to be claimed, and would show the highlight
    // after its step is over.
    _waitRoutine.Stop();
    Shared<QuestUpdatedEventSO>().UnsubscribeAll(this);
    _setup.objToEnable->KillTweens();
    Show(false);
}

Routine QuestUITrigger::Highlight() {
    co_await Until([] { return !IsRewardPending(); });
    // The places of the ranch sign up for their steps as they are created.
    co_await NextFrame();
    if (_step->Target()) co_return;
    Show(true);
    _setup.objToEnable->ScaleTo(_setup.objToEnable->LocalScale() * _setup.targetScale, _setup.pulseDuration)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kForever, Loop::BackAndForth);
}

void QuestUITrigger::Show(bool shown) {
    _setup.objToEnable->SetActive(shown);
    for (const Handle<Button>& button : _setup.blockButtons) button->SetInteractable(!shown);
}

}  // namespace progression
