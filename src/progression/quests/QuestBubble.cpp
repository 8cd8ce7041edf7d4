/*
 * Runs a bubble's life: `Set` binds it to its step, and a raised key, the player's entry or a
 * forced call leads to `TryToShow`, which starts the `Show` routine if none is running. That
 * waits, pops the bubble up and ends in `Hide`. A step that is met sends the bubble through `Hide`
 * too, and then its object is destroyed.
 */
#include "progression/quests/QuestBubble.h"

#include "core/events/Channels.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "level/player/PlayerRefSO.h"
#include "progression/quests/QuestsController.h"

namespace progression {
namespace {

/// Seconds for the quest line to act on a key first.
constexpr float kProgressDelay = 0.1f;

}  // namespace

void QuestBubble::Set() {
    _questData = Shared<QuestListSO>().FindQuestData(_setup.questName);
    if (!_questData || !_questData->ShowBubble) return Bubble().SetActive(false);
    // A step already met when the bubble is bound, as after loading a save, needs no bubble at
    // all.
    if (_questData->HasCondition()) return Object().Destroy();

    Bubble().SetActive(true);
    ShowDescription();
    if (_setup.setAsTargetForQuestCamera) Shared<QuestListSO>().SetTargetTransformByQuestName(Object(), QuestName());
}

void QuestBubble::ForceShowBubble(const std::string& stepName) {
    if (stepName != _setup.questName) return;
    // Kept even if `TryToShow` refuses now, so a later try can show the bubble whatever the step's
    // conditions say.
    _hasForced = true;
    TryToShow();
}

void QuestBubble::OnCreated() {
    PopDownAtOnce(Bubble());
    Shared<ProgressEvent>().Subscribe(this, &QuestBubble::OnProgress);
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &QuestBubble::ShowDescription);
    _setup.setOnAwake ? Set() : Bubble().SetActive(false);
}

void QuestBubble::OnFirstFrame() {
    Shared<QuestsControllerRefSO>().Instance()->ForceShowBubble.Subscribe(this, &QuestBubble::ForceShowBubble);
}

void QuestBubble::OnTriggerEnter(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) TryToShow();
}

void QuestBubble::ShowDescription() {
    if (!_questData || !_setup.description) return;
    _setup.description->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue(_questData->BubbleText));
}

void QuestBubble::OnProgress() {
    if (!IsReady()) return;
    Tween::DelayedCall(*this, kProgressDelay, [this] {
        _questData->HasCondition() ? Hide() : TryToShow();
    }).SetUnscaled();
}

bool QuestBubble::IsReady() const {
    return _questData && Bubble().IsActive() && !_isAboutToDisable;
}

bool QuestBubble::ShouldShow() const {
    if (_hasForced) return true;
    if (_questData->HasCondition() || !_questData->HasWaitingCondition()) return false;
    return !_questData->ShowBubbleOnlyIfCurrentQuestData ||
           Shared<QuestsControllerRefSO>().Instance()->IsCurrentQuestData(_setup.questName);
}

void QuestBubble::TryToShow() {
    if (IsReady() && !_showRoutine.IsRunning() && ShouldShow()) _showRoutine = StartRoutine(Show());
}

Routine QuestBubble::Show() {
    co_await Until([] { return !IsRewardPending(); });
    // Asked again, as the step may have been met or passed during the wait.
    if (ShouldShow()) DoPulse(Bubble());
    _hasForced = false;
    co_await Seconds(_setup.showDuration);
    Hide();
}

void QuestBubble::Hide() {
    if (_isAboutToDisable) return;
    _showRoutine.Stop();
    // Once set, `IsReady` and the test above turn away further shows and hides, so the pop down
    // runs to its end and destroys the object once.
    _isAboutToDisable = _questData->HasCondition();

    const Tween pop = DoPopDown(Bubble());
    if (_isAboutToDisable) pop.OnComplete([this] { Object().Destroy(); });
}

}  // namespace progression
