/*
 * Counts events under progress keys in the save file and steers quest markers for those keys. Call
 * checks the conditions, raises the count, tells the listeners of all progress and last its own
 * subscribers. The target methods register or withdraw the place that quests about the key point
 * to, and most of them do nothing when the key is empty.
 */
#include "level/progress/SimpleProgressCaller.h"

#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "progression/quests/QuestTargets.h"

namespace level {

void ReportProgress(const std::string& key) {
    // The count is saved before the event goes out, since listeners such as EnableOnProgress read
    // it from the save file while they handle the event.
    SaveFile::Instance().AddProgress(key);
    Shared<ProgressEvent>().Invoke(key);
}

void SimpleProgressCaller::Call() {
    if (_setup.progress.empty() || !HasConditionToCall()) return;
    ReportProgress(_setup.progress);
    OnCalled.Invoke();
}

int SimpleProgressCaller::GetProgress() const {
    return SaveFile::Instance().GetProgress(_setup.progress);
}

bool SimpleProgressCaller::HasConditionToCall() const {
    // An empty list passes, and so does an entry with an empty key. A key needed at level 2 blocks
    // the call while its count is 1.
    return std::all_of(_setup.conditions.begin(), _setup.conditions.end(), [](const ConditionLevel& needed) {
        return needed.Condition.empty() || SaveFile::Instance().GetProgress(needed.Condition) >= needed.Level;
    });
}

void SimpleProgressCaller::SetTargetTransform(int level) {
    if (_setup.progress.empty()) return;
    GameObject& target = _setup.customTargetCameraTransform ? *_setup.customTargetCameraTransform : Object();
    Shared<progression::QuestTargets>().SetTargetTransformByCondition(target, _setup.progress, level,
                                                                      _setup.setIndependentlyProgressLevel);
    const Handle<GameObject> bubble = Shared<progression::QuestBubbleRefSO>().Object();
    // The bubble moves over this object, even when quests point at a custom target, and keeps its
    // own height.
    if (_setup.movesQuestBubble && bubble) bubble->SetPosition(WithY(Position(), bubble->Position().y));
}

void SimpleProgressCaller::WithdrawTargetTransform() {
    if (_setup.progress.empty()) return;
    const GameObject& target = _setup.customTargetCameraTransform ? *_setup.customTargetCameraTransform : Object();
    Shared<progression::QuestTargets>().Withdraw(target, _setup.progress);
}

void SimpleProgressCaller::PointAt(GameObject& place) {
    if (!_setup.progress.empty())
        Shared<progression::QuestTargets>().SetTargetTransformByCondition(place, _setup.progress);
}

void SimpleProgressCaller::Withdraw(const GameObject& place) {
    Shared<progression::QuestTargets>().Withdraw(place, _setup.progress);
}

void SimpleProgressCaller::OnCreated() {
    if (_setup.setTargetTransformOnAwake) SetTargetTransform(1);
}

void Call(const Handle<SimpleProgressCaller>& caller) {
    if (caller) caller->Call();
}

}  // namespace level
