/*
 * Steps a module through locked, on sale, built and complete, driven by its saved progress count.
 * `Unlock` raises the count and then the progress event, which comes back to `OnUpdated` to
 * refresh the visible parts. Camera shows wait their turn in a shared queue, and
 * `_awaitsCondition` marks that the next step still has to be presented. Completion is final: it
 * ends the subscription and blocks further refreshes.
 */
#include "level/plates/UpgradeModule.h"

#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "level/plates/UpgradePlate.h"
#include "progression/quests/QuestTargets.h"

namespace level {
namespace {

void SetActive(const UpgradeModule::Objects& objects, bool active) {
    for (const Handle<GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void UpgradeModule::SetPlate(UpgradePlate& plate) {
    // Needed before `OnCreated`: a built module without a plate has nothing left to buy and would
    // be taken as complete there for good.
    _upgradePlate = plate;
}

int UpgradeModule::GetProgress() const {
    return SaveFile::Instance().GetProgress(_setup.progress);
}

bool UpgradeModule::HasCondition() const {
    return _setup.unlockList && _setup.unlockList->HasCondition(_setup.progress, false);
}

bool UpgradeModule::HaveNextUpgrade() const {
    return _upgradePlate && _upgradePlate->HaveUpgrades();
}

void UpgradeModule::Unlock() {
    ShowBuyCam();
    BecomeQuestTarget();
    SaveFile::Instance().AddProgress(_setup.progress);
    OnUpgraded.Invoke();
    Shared<ProgressEvent>().Invoke(_setup.progress);
    OnUnlocked.Invoke();
}

void UpgradeModule::OnCreated() {
    BecomeQuestTarget();
    Shared<ProgressEvent>().Subscribe(this, &UpgradeModule::OnUpdated);
    // A step that is on sale from the start appears without a camera show.
    _awaitsCondition = !HasCondition();
    UpdateState(!_awaitsCondition);
    if (_upgradePlate) _upgradePlate->Init(true);
}

void UpgradeModule::OnUpdated() {
    const bool hasCondition = HasCondition();
    // While the module is locked, its parts are left to the condition show, so that they appear
    // under its camera.
    if (HasUnlocked()) UpdateState(hasCondition);
    // The refresh above may just have completed the module, and then there is nothing to present.
    if (_awaitsCondition && hasCondition && !_unlockedShowed) ShowConditionCam();
}

void UpgradeModule::UpdateState(bool hasCondition) {
    if (_unlockedShowed) return;
    if (HasUnlocked() && !HaveNextUpgrade()) return ShowComplete();
    SetActive(_setup.showOnUnlock, HasUnlocked());
    if (!hasCondition) return SetActive(_setup.showOnCondition, false);

    for (const Handle<GameObject>& object : _setup.showOnCondition) {
        // Parts that are already showing are skipped, or they would pop up again at each refresh.
        if (!object || object->IsActiveSelf()) continue;
        object->SetActive(true);
        DoPopUp(*object);
    }
    SetActive(_setup.hideOnCondition, false);
    OnCondition.Invoke();
}

void UpgradeModule::ShowComplete() {
    _unlockedShowed = true;
    Shared<ProgressEvent>().Unsubscribe(this, &UpgradeModule::OnUpdated);
    SetActive(_setup.hideOnUnlock, false);
    SetActive(_setup.showOnCondition, false);
    SetActive(_setup.showOnUnlock, true);
}

void UpgradeModule::ShowConditionCam() {
    // Cleared before queuing, so that progress events during the wait do not queue the same show
    // twice.
    _awaitsCondition = false;
    _setup.conditionCam ? Enqueue(&UpgradeModule::ConditionShow) : UpdateState(true);
}

void UpgradeModule::ShowBuyCam() {
    _setup.buyCam ? Enqueue(&UpgradeModule::BuyShow) : OfferNextStep();
}

void UpgradeModule::OfferNextStep() {
    if (_upgradePlate) _upgradePlate->Init(true);
    _awaitsCondition = true;
}

void UpgradeModule::BecomeQuestTarget() {
    GameObject& target = _setup.questTarget ? *_setup.questTarget : Object();
    Shared<progression::QuestTargets>().SetTargetTransformByCondition(target, _setup.progress);
}

void UpgradeModule::Enqueue(Routine (UpgradeModule::*show)(Hold)) {
    UpgradeWatcher::Enqueue(*this, [this, show](Hold moment) {
        // A show that cannot run lets the queue go at once.
        if (!Object().IsActive()) return;
        StartRoutine((this->*show)(std::move(moment)));
    });
}

Routine UpgradeModule::ConditionShow(Hold moment) {
    if (_setup.delayBeforeCondition > 0 && GetProgress() == _setup.levelToDelay) {
        co_await Seconds(_setup.delayBeforeCondition);
    }
    _setup.conditionCam->SetActive(true);
    co_await Seconds(_setup.showConditionDuration / 2);
    // Asked again, since the condition may have changed while the show was queued. With a duration
    // of 1 s the parts change 0.5 s in, while the camera is on them.
    UpdateState(HasCondition());
    co_await Seconds(_setup.showConditionDuration / 2);
    _setup.conditionCam->SetActive(false);
    moment.Release();
}

Routine UpgradeModule::BuyShow(Hold moment) {
    _setup.buyCam->SetActive(true);
    co_await Seconds(_setup.showBuyDuration);
    OfferNextStep();
    _setup.buyCam->SetActive(false);
    moment.Release();
}

}  // namespace level
