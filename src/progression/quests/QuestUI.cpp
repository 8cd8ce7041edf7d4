/*
 * Turns quest updates into one panel with two faces, the current quest and the reward card.
 * OnQuestUpdated stores the latest update first; while a reward is pending it draws the card, and
 * otherwise the quest itself. GivePendingRewards, from a tap or the timer, empties the pending
 * list and starts the money effect, after which ShowNextQuestAfter feeds the stored update through
 * OnQuestUpdated again. Pops and the card's throb both work on the panel's scale, so StopPulse has
 * to end one before the other begins.
 */
#include "progression/quests/QuestUI.h"

#include <numeric>

#include "core/common/NumberText.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "level/progress/SimpleProgressCaller.h"
#include "platform/Haptics.h"
#include "progression/quests/QuestMoneyEffectController.h"
#include "progression/quests/QuestsController.h"

namespace progression {
namespace {

constexpr float kFadeDuration = 0.25f;
/// Of a panel that has popped away, or nearly.
constexpr float kGoneScale = 0.001f;

// Quests that finish before the player claims are paid together: 50 and 70 make one card of 120.
int PendingSum() {
    const std::vector<int>& rewards = SaveFile::Instance().questPendingRewards();
    return std::accumulate(rewards.begin(), rewards.end(), 0);
}

Tween Throb(GameObject& object, float scale, float duration) {
    return object.ScaleTo(scale, duration).SetEase(Ease::InOutQuad).SetLoops(kForever, Loop::BackAndForth);
}

}  // namespace

// With 3 steps of which 1 is met, mark 0 is filled, marks 1 and 2 are empty, and marks from 3 on
// are hidden.
void QuestCheckmark::UpdateState(int index, Quest::Checkmarks marks) {
    Object().SetActive(index < marks.total);
    _setup.filled->SetActive(index < marks.met);
    _setup.empty->SetActive(index >= marks.met);
}

void QuestUI::OnClick() {
    if (!GivePendingRewards()) return Shared<QuestsControllerRefSO>().Instance()->ShowCam();

    Shared<platform::Haptics>().Play();
    if (!_setup.firstReward.onTakeFirstReward) return;
    _setup.firstReward.onTakeFirstReward->Call();
    if (IsLessonShowing()) ShowLesson(false);
}

bool QuestUI::GivePendingRewards() {
    if (!IsRewardPending()) return false;

    const int amount = PendingSum();
    SaveFile::Instance().questPendingRewards().clear();
    // After a tap the timer must not go on, or it could claim a later quest's reward too early.
    _autoRewardTween.Kill();
    StopPulse();
    _nextQuestWait.Stop();
    _nextQuestWait = StartRoutine(ShowNextQuestAfter(_setup.moneyEffectController->Play(amount, amount)));
    Sounds::Play(SoundType::Money);
    return true;
}

void QuestUI::OnCreated() {
    PopDownAtOnce(Object());
    Shared<QuestUpdatedEventSO>().Subscribe(this, &QuestUI::OnQuestUpdated);
    Shared<MoneySO>().OnValueChanged.Subscribe(this, &QuestUI::ShowMoneyBar);
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &QuestUI::ShowTitle);
}

void QuestUI::OnFirstFrame() {
    // After the end of the line no update would come to offer the last reward.
    if (IsRewardPending()) ShowRewardCard();
}

void QuestUI::OnQuestUpdated(const Quest* quest, const QuestData* step) {
    // Stored before the check, since a pending reward returns early and this update is then shown
    // only after the claim.
    _nextQuest = quest;
    _nextQuestData = step;
    if (IsRewardPending()) return ShowRewardCard();

    _nextQuestWait.Stop();
    _questData = step;
    if (quest) return ShowQuest(*quest);
    // A pop-in still waiting for the tutorial's panel would bring this one back when there is no
    // quest to show.
    _popInWait.Stop();
    DoPopDown(Object());
}

void QuestUI::ShowQuest(const Quest& quest) {
    _setup.bg->SetSprite(_setup.defaultBg);
    _setup.icon->SetSprite(quest.Icon ? quest.Icon : _setup.emptyIcon);
    _setup.additionalIcon->SetSprite(quest.AdditionalIcon);
    ShowReward(quest.MoneyReward);

    const Quest::Checkmarks marks = quest.GetCheckmarks();
    // Marks take the place of the bar; a quest without them has one if its step counts, or if it
    // earns and the setting allows.
    const bool hasBar = _questData && (_questData->IsCounter || (_questData->IsEarn && _setup.earnProgressBarEnabled));
    _setup.checkmarksParent->SetActive(marks.total > 0);
    _setup.barParent->SetActive(marks.total == 0 && hasBar);
    for (int index = 0; index < Count(_setup.checkmarks); ++index) _setup.checkmarks[index]->UpdateState(index, marks);

    const Vec3 fullScale = GetSetInitialScale(Object());
    // A panel caught in mid-pulse goes back to full size, as from 1.1 to 1; one at less than half
    // keeps its scale, from which PopIn tells whether it is away.
    if (Object().LocalScale().x > fullScale.x / 2) Object().SetLocalScale(fullScale);
    PopIn();

    _currentQuestDescription = quest.DisplayDescription;
    ShowTitle();
    ShowMoneyBar();
    ShowCounter();
}

void QuestUI::ShowTitle() {
    _setup.text->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue(_currentQuestDescription));
}

void QuestUI::ShowMoneyBar() {
    const bool isEarn = _questData && _questData->IsEarn;
    _setup.moneyParent->SetActive(isEarn);
    if (!isEarn) return;

    const int cost = _questData->EarnCost(*_setup.priceList);
    // A cost of 0 must leave here, as the fill below divides by it. With a cost of 200, savings of
    // 50 give a fill of 0.25.
    if (cost == 0 || !_setup.earnProgressBarEnabled) return _setup.barParent->SetActive(false);

    // Savings past the price are not the quest's business: the count stops at its goal.
    const int money = std::min(Shared<MoneySO>().Value(), cost);
    _setup.counter->SetText(PrettifyNumber(money) + "/" + PrettifyNumber(cost));
    _setup.fillBar->SetFillAmount(float(money) / float(cost));
}

void QuestUI::ShowCounter() {
    if (!_questData || !_questData->IsCounter) return;

    const int progress = SaveFile::Instance().GetProgress(_questData->Condition);
    _setup.counter->SetText(std::to_string(progress) + "/" + std::to_string(_questData->Level));
    _setup.fillBar->SetFillAmount(InverseLerp(0, float(_questData->Level), float(progress)));
}

void QuestUI::ShowReward(int amount) {
    // A quest that pays nothing shows no banknote with a nought beside it.
    _setup.reward->Object().SetActive(amount > 0);
    if (_setup.rewardIcon) _setup.rewardIcon->SetActive(amount > 0);
    _setup.reward->SetText(PrettifyNumber(amount));
}

void QuestUI::ShowRewardCard() {
    _setup.bg->SetSprite(_setup.completedBg);
    ShowReward(PendingSum());
    _setup.checkmarksParent->SetActive(false);
    _setup.barParent->SetActive(false);
    _currentQuestDescription = _setup.completedText;
    ShowTitle();
    // Further updates may redraw the card with a larger sum, but must not restart its timer or
    // lesson.
    if (_autoRewardTween.IsActive() || IsLessonShowing()) return;

    StopPulse();
    _rewardScaleTween = Throb(Object(), _setup.rewardScale, _setup.rewardScaleDuration);

    const Handle<level::SimpleProgressCaller>& lesson = _setup.firstReward.onTakeFirstReward;
    // The lesson returns before the timer is set, so the card waits for the player's tap.
    if (lesson && lesson->GetProgress() == 0) return ShowLesson(true);
    _autoRewardTween =
        Tween::DelayedCall(*this, _setup.autoClaimRewardDelay, [this] { GivePendingRewards(); }).SetUnscaled();
}

Routine QuestUI::ShowNextQuestAfter(RoutineHandle flight) {
    co_await flight;
    // Reads the stored update only after the flight, so that the latest one is shown.
    OnQuestUpdated(_nextQuest, _nextQuestData);
}

void QuestUI::StopPulse() {
    _popInWait.Stop();
    _rewardScaleTween.Kill();
    PopDownAtOnce(Object());  // Ends a pop that would fight over the scale.
    // Set last, so that the throb starts from full size and the card shows even if the panel was
    // away.
    Object().SetLocalScale(GetSetInitialScale(Object()));
}

void QuestUI::PopIn() {
    if (_popInWait.IsRunning()) return;  // It shows the quest's latest state when it comes.

    const bool isAway = Object().LocalScale().x <= kGoneScale;
    if (isAway && IsPlaceTaken()) {
        _popInWait = StartRoutine(PopInOnceThePlaceIsFree());
        return;
    }
    DoPulse(Object());
}

Routine QuestUI::PopInOnceThePlaceIsFree() {
    co_await Until([this] { return !IsPlaceTaken(); });
    DoPulse(Object());
}

bool QuestUI::IsPlaceTaken() const {
    const Handle<GameObject>& other = _setup.tutorialPanel;
    return other && other->IsActive() && other->LocalScale().x > kGoneScale;
}

bool QuestUI::IsLessonShowing() const {
    return _setup.firstReward.hand && _setup.firstReward.hand->IsActiveSelf();
}

void QuestUI::ShowLesson(bool shown) {
    const FirstRewardLesson& lesson = _setup.firstReward;
    lesson.hand->SetActive(shown);
    lesson.fade->Object().SetActive(shown);
    _steering = shown ? Joystick::HoldSteering() : Hold();
    if (!shown) return lesson.hand->KillTweens();

    // The image's own alpha is the goal, so it is read before being zeroed: 0.7 drops to 0 and
    // fades back to 0.7 in a quarter of a second.
    const float opacity = lesson.fade->Alpha();
    lesson.fade->SetAlpha(0);
    lesson.fade->FadeTo(opacity, kFadeDuration);
    Throb(*lesson.hand, lesson.handScale, lesson.handDuration);
}

}  // namespace progression
