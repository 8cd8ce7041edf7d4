/*
 * Turns the quest line's state into arrows and markers. The hero's arrow and the marker ask the
 * `QuestsController` for the pointed step afresh and take the place from its `NextStop`; a plate's
 * arrow instead keeps a step found by its key, and binds anew when that key is raised. The marker
 * leaves purchases to the plates' arrows, so that one place does not get two.
 */
#include "progression/quests/QuestArrows.h"

#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "level/player/PlayerRefSO.h"
#include "progression/quests/QuestsController.h"

namespace progression {

GameObject* QuestDirectionalArrow::Target() const {
    const QuestsController* line = Shared<QuestsControllerRefSO>().Instance().Get();
    const QuestData* step = line && !_isInSkinsHouse ? line->PointedStep() : nullptr;
    const QuestData* current = step ? line->CurrentQuestData() : nullptr;
    // `PointedStep` may differ from the current step, as when it leads to more goods; the current
    // one's `ShowHeroArrow` still decides.
    if (!current || !current->ShowHeroArrow) return nullptr;
    // A purchase is shown at its plate all along, but the way there only once it can be paid for.
    if (step == current && step->IsEarn && !line->HasEnoughMoneyForEarnQuest()) return nullptr;
    return step->NextStop();
}

void QuestDirectionalArrow::OnCreated() {
    DirectionalArrow::OnCreated();
    Shared<OnSkinsHouseChangingEvent>().Subscribe(this, [this](bool inside) { _isInSkinsHouse = inside; });
}

void QuestUpgradePlateArrow::Set() {
    const auto [quest, step] = Shared<QuestListSO>().FindQuestAndQuestDataByCondition(_setup.progress);
    _questData = step && step->ShowBubble && step->IsEarn ? step : nullptr;
    _questName = quest ? quest->Name() : "";
}

void QuestUpgradePlateArrow::OnCreated() {
    PopDownAtOnce(Object());
    _setup.bubble->SetActive(false);
    Shared<ProgressEvent>().Subscribe(this, [this](const std::string& key) {
        if (key == _setup.progress) Set();
    });
    Set();
}

void QuestUpgradePlateArrow::OnFixedStep() {
    const bool show = ShouldShow();
    // While a reward is pending `_isShown` stays false, so the next fixed step tries again; hiding
    // is not held back.
    if (show == _isShown || (show && IsRewardPending())) return;

    _isShown = show;
    // Needed for both pops: on hiding, the bubble has to stay active until the pop down ends, and
    // is switched off then.
    _setup.bubble->SetActive(true);
    show ? DoPulse(Object()) : DoPopDown(Object()).OnComplete([this] { _setup.bubble->SetActive(false); });
}

bool QuestUpgradePlateArrow::ShouldShow() const {
    if (!_questData) return false;
    const Handle<QuestsController> line = Shared<QuestsControllerRefSO>().Instance();
    if (_questData->ShowBubbleOnlyIfCurrentQuestData && !line->IsCurrentQuestData(_questName)) return false;
    // While the line leads to more goods first, the arrows all show that way, and none stays over the plate.
    if (line->SavingUpLead()) return false;

    const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object();
    const bool isPlayerClose = player && IsInRangeXZ(player->Position(), Position(), _setup.minDistanceToHide);
    return !isPlayerClose && !_questData->HasCondition() && _questData->HasWaitingCondition();
}

void QuestMarker::OnLateFrame() {
    const QuestsController& line = *Shared<QuestsControllerRefSO>().Instance();
    const QuestData* step = line.PointedStep();
    // A purchase has the arrow of its own plate; the lead to more goods is shown wherever it is.
    const bool isShown = step && (step == line.SavingUpLead() || (step->ShowBubble && !step->IsEarn));
    const GameObject* target = isShown ? step->NextStop() : nullptr;
    _setup.pointer->SetActive(target && target->IsActive());
    if (target) PointAt(*target);
}

void QuestMarker::PointAt(const GameObject& place) {
    Object().SetPosition(WithY(place.Position(), 0));
    _setup.tip->SetPosition(Position() + _setup.tips.Over(place));
}

void QuestPlaceFollower::OnLateFrame() {
    // Compared by address, so `_step` must be the very object in the active list and must outlive
    // this follower.
    if (Shared<QuestsControllerRefSO>().Instance()->CurrentQuestData() != &_step) return;
    // `Target` and not `NextStop`: the object stays at the step's own place while the arrows lead
    // to a load or a door.
    if (const GameObject* target = _step.Target()) Object().SetPosition(WithY(target->Position(), 0));
}

}  // namespace progression
