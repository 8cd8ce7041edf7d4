/*
 * Runs quest characters whose state is derived from saved progress, so that it can be rebuilt
 * whenever they are enabled. Finishing the interaction raises the talk progress, refreshes the
 * zone, announces the talk and hands over the item. The follower builds on the same steps and adds
 * walking behind the player and, once her found key is raised, the walk home.
 */
#include "progression/characters/QuestMan.h"

#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/fillbars/TriggerFillBar.h"
#include "core/inventory/InventoryItem.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "level/player/PlayerRefSO.h"
#include "level/progress/SimpleProgressCaller.h"

namespace progression {
namespace {

// Smaller than kHomeRange, so that the agent halts inside the range that GoHome waits for.
constexpr float kHomeStoppingDistance = 0.1f;
constexpr float kHomeRange = 0.25f;
constexpr float kTurnDuration = 0.25f;

}  // namespace

void QuestMan::OnCreated() {
    _setup.triggerFillBar->OnInteractionComplete.Subscribe(this, &QuestMan::OnInteractionComplete);
    Shared<QuestUpdatedEventSO>().Subscribe(this, &QuestMan::OnQuestUpdated);
    if (_setup.progressToShowMan.empty()) return;

    Shared<ProgressEvent>().Subscribe(this, &QuestMan::AppearWhenDue);
    AppearWhenDue();
}

void QuestMan::OnEnabled() {
    OnQuestUpdated();
}

void QuestMan::OnQuestUpdated() {
    // Without an onTalkProgress HasTalked stays false, so the zone remains and the talk can be
    // repeated.
    _setup.triggerFillBar->Object().SetActive(!HasTalked());
}

void QuestMan::OnInteractionComplete() {
    level::Call(_setup.onTalkProgress);
    // The qualified name bypasses the virtual call, so the follower's override, which may start
    // GoHome, does not run here.
    QuestMan::OnQuestUpdated();
    Shared<OnQuestManTalkedEvent>().Invoke(SaveFile::Instance().quest());
    HandOverItem();
}

bool QuestMan::HasTalked() const {
    return _setup.onTalkProgress && _setup.onTalkProgress->GetProgress() > 0;
}

void QuestMan::AppearWhenDue() {
    const bool isDue = SaveFile::Instance().GetProgress(_setup.progressToShowMan) > 0;
    // Once due, the character stops listening, so later progress events cannot hide them again.
    if (isDue) Shared<ProgressEvent>().UnsubscribeAll(this);
    Object().SetActive(isDue);
}

void QuestMan::HandOverItem() {
    const Handle<InventoryItem>& item = _setup.itemToSpawn;
    // A player who already holds an item of this type gets no second one.
    if (!item || InventoryHelper::HasItem(item->ItemType())) return;

    item->Object().SetParent(nullptr);
    item->Object().SetActive(true);
    DoPopUp(item->Object());
    item->PickUp();
}

// Restores her from the save: already found, she stands at home with the agent off; spoken to but
// not found, she follows again.
void QuestGirlFollower::OnEnabled() {
    if (IsFound()) {
        _setup.agent->SetEnabled(false);
        Object().SetPositionAndRotation(_setup.targetPos->Position(), _setup.targetPos->Rotation());
    } else if (HasTalked()) {
        Follow();
    }
    QuestMan::OnEnabled();
}

void QuestGirlFollower::OnFrame() {
    _setup.animator->SetFloat("Speed", _setup.agent->IsEnabled() ? Length(_setup.agent->Velocity()) : 0);
    const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object();
    if (_isFollowing && player) _setup.agent->SetDestination(player->Position());
}

void QuestGirlFollower::OnQuestUpdated() {
    QuestMan::OnQuestUpdated();
    // GoHome clears _isFollowing, so further updates do not start a second walk.
    if (_isFollowing && IsFound()) StartRoutine(GoHome());
}

void QuestGirlFollower::OnInteractionComplete() {
    QuestMan::OnInteractionComplete();
    Follow();
}

bool QuestGirlFollower::IsFound() const {
    return SaveFile::Instance().GetProgress(_setup.foundProgress) > 0;
}

void QuestGirlFollower::Follow() {
    _isFollowing = true;
    _setup.agent->SetEnabled(true);
    _setup.agent->SetStoppingDistance(_setup.offset);
}

Routine QuestGirlFollower::GoHome() {
    // Also keeps OnFrame from steering her back to the player during the walk.
    _isFollowing = false;
    const Vec3 home = _setup.targetPos->Position();
    _setup.agent->SetStoppingDistance(kHomeStoppingDistance);
    _setup.agent->SetDestination(home);
    co_await Until([&] { return IsInRangeXZ(Position(), home, kHomeRange); });

    // From here on OnFrame reports a speed of 0 to the animator.
    _setup.agent->SetEnabled(false);
    Object().RotateTo(_setup.targetPos->Rotation(), kTurnDuration);
}

}  // namespace progression
