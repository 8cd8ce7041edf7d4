/*
 * Drives the quest line as a loop over the save: BeginQuest picks the current step and announces
 * it, OnProgress notices when it is met, CompleteStep pays for it, and Advance goes on to the next
 * step or quest. BeginQuest and Advance call each other, so steps and quests that are already met
 * are passed over at once. Start-up first takes back half-done progress, and only then reads the
 * saved quest. Camera shots run beside the loop through the UpgradeWatcher queue, and each holds
 * _moment until ReleaseCamera.
 */
#include "progression/quests/QuestsController.h"

#include "core/analytics/Analytics.h"
#include "core/common/Extensions.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/ProgressLists.h"
#include "engine/camera/VirtualCamera.h"
#include "progression/quests/QuestReports.h"

namespace progression {
namespace {

constexpr float kInitDelay = 0.1f;
constexpr float kCameraDelay = 0.25f;
/// Taps stay ignored for this share of a shot after it, while the camera glides back.
constexpr float kTapCooldownShare = 0.5f;
/// Seconds between two looks at whether anything is left to sell.
constexpr float kSalesWatch = 0.5f;

QuestListSO& List() {
    return Shared<QuestListSO>();
}

void Announce(const Quest* quest, const QuestData* step) {
    Shared<QuestUpdatedEventSO>().Invoke(quest, step);
}

}  // namespace

void QuestsController::AutoCompleteQuest() {
    // Kept for comparison, as the ProgressEvent below can run OnProgress, which may already have
    // moved _quest on; a second CompleteStep would then hit the wrong quest.
    const Quest* quest = _quest;
    if (!quest) return;

    SaveFile& save = SaveFile::Instance();
    for (const QuestData& step : quest->Steps()) {
        while (!step.HasCondition()) save.AddProgress(step.Condition);
    }
    Shared<ProgressEvent>().Invoke(quest->Steps().front().Condition);
    // With no step current, as while the ranch loads, the key has finished nothing.
    if (_quest == quest) CompleteStep();
}

void QuestsController::ShowCam() {
    if (_cameraOnClickEnqueued) return;
    Analytics::SendGlobalTapClickEvent("Quest_tap");
    if (!CurrentTarget()) return;

    // Stays set until FlyToOnTap has cooled down or StopCameras cuts it off, so that repeated taps
    // queue one shot.
    _cameraOnClickEnqueued = true;
    UpgradeWatcher::Enqueue(*this, [this](Hold moment) {
        _moment = std::move(moment);
        _tapCameraRoutine = StartRoutine(FlyToOnTap());
    });
}

const QuestData* QuestsController::SavingUpLead() const {
    const QuestData& lead = List().SavingUp;
    return !lead.MeanwhileCondition.empty() && IsSavingUp() && _atHand.IsSoldOut() ? &lead : nullptr;
}

const QuestData* QuestsController::PointedStep() const {
    if (IsRewardPending()) return nullptr;
    if (const QuestData* lead = SavingUpLead()) return lead;
    return _currentQuestData && _currentQuestData->HasWaitingCondition() ? _currentQuestData : nullptr;
}

bool QuestsController::IsMoneyAtHand() const {
    if (!IsSavingUp()) return false;
    // With a cost of 500 and 300 in hand the shortfall is 200, so stock worth 200 is enough.
    const int shortfall = _currentQuestData->EarnCost(*_setup.priceList) - Shared<MoneySO>().Value();
    return _atHand.Worth() >= shortfall;
}

bool QuestsController::IsCurrentQuestData(std::string_view name) const {
    return _currentQuestData && _currentQuestData->Name == name;
}

bool QuestsController::HasEnoughMoneyForEarnQuest() const {
    if (!_quest || !_currentQuestData) return false;
    const int cost = _currentQuestData->EarnCost(*_setup.priceList);
    return cost == 0 || Shared<MoneySO>().Value() >= cost;
}

void QuestsController::OnCreated() {
    TakeBackUndelivered();
    ApplyStartRules();
    // Read before the first shot, because LookAt overwrites the offset.
    _initialCameraFollowYOffset = _setup.questCamera->FollowOffset().y;
    Shared<QuestStartEventSO>().Subscribe(this, &QuestsController::OnStartRequested);
    Shared<ProgressEvent>().Subscribe(this, &QuestsController::OnProgress);
    Shared<PlayerLetGoEvent>().Subscribe(this, &QuestsController::OnLetGo);
}

void QuestsController::OnFirstFrame() {
    StartRoutine(InitSoon());
    StartRoutine(WatchSales());
}

bool QuestsController::IsSavingUp() const {
    return _currentQuestData && _currentQuestData->IsEarn && !HasEnoughMoneyForEarnQuest();
}

Routine QuestsController::WatchSales() {
    while (true) {
        LookForSales();
        co_await Seconds(kSalesWatch);
    }
}

void QuestsController::LookForSales() {
    _atHand = IsSavingUp() ? _sales.Look() : economy::SaleWatch::Stock();
}

void QuestsController::TakeBackUndelivered(const Quest* quest) const {
    const auto isAskedFor = [quest](const std::string& key) {
        return !quest ||
               std::ranges::any_of(quest->Steps(), [&](const QuestData& step) { return step.Condition == key; });
    };
    SaveFile& save = SaveFile::Instance();
    for (const auto& [taken, brought] : _setup.deliveries) {
        const int delivered = save.GetProgress(brought);
        // A key taken to 5 with 3 brought goes back to 3; one at or below the brought count stays.
        if (isAskedFor(taken) && save.GetProgress(taken) > delivered) save._progress()[taken] = delivered;
    }
}

void QuestsController::ApplyStartRules() const {
    SaveFile& save = SaveFile::Instance();
    const auto isRaised = [&](const std::string& key) { return save.GetProgress(key) > 0; };
    for (const StartRules& rule : _setup.startRules) {
        if (rule.QuestName != save.quest()) continue;
        if (std::any_of(rule.ExceptProgresses.begin(), rule.ExceptProgresses.end(), isRaised)) continue;
        for (const std::string& key : rule.ProgressesToRevert) save._progress().Remove(key);
    }
}

void QuestsController::OnLetGo() {
    if (!_quest) return;
    // The save is set back first, so that BeginQuest works out the current step from what is left.
    TakeBackUndelivered(_quest);
    ApplyStartRules();
    BeginQuest();
}

Routine QuestsController::InitSoon() {
    co_await Seconds(kInitDelay);
    Init();
}

void QuestsController::Init() {
    // Has to be a reference: StartLine writes the first quest's name into the same string, and a
    // copy would still hold the old value at the checks below.
    const std::string& saved = SaveFile::Instance().quest();
    if (saved == QuestListSO::kForceStart || (saved.empty() && _setup.startQuestsLineOnInit)) StartLine();
    if (saved.empty() || saved == QuestListSO::kCompleted) return;

    _quest = List().FindQuest(saved);
    if (_quest) BeginQuest();
}

void QuestsController::OnStartRequested() {
    if (!SaveFile::Instance().quest().empty()) return;
    StartLine();
    Init();
}

void QuestsController::StartLine() {
    if (List().Active().empty()) return;

    SaveFile& save = SaveFile::Instance();
    save.quest() = List().Active().front().Name();
    save.questIndex() = 1;
    save.SaveToDefaultPath();
}

void QuestsController::BeginQuest() {
    const QuestData* step = _quest->Current();
    if (!step) return Advance();

    const QuestData* previous = std::exchange(_currentQuestData, step);
    // The baseline for OnProgress: only marks met after this moment count as a new completion.
    _completedSubs = _quest->GetCheckmarks().met;
    LookForSales();
    if (!step->HasWaitingCondition()) {
        step->ShowQuestUIWhileWaiting ? Announce(_quest, step) : Announce(nullptr, nullptr);
        _waitRoutine.Stop();
        _waitRoutine = StartRoutine(BeginWhenDue(step));
        return;
    }

    for (const std::string& name : _quest->GetCompletedNames()) ReportStepStart(*_quest, name);
    ReportStepStart(*_quest, step->Name);
    Announce(_quest, step);
    if (step == previous) return;

    StopCameras();
    ForceShowBubble.Invoke(step->Name);
    if (!step->ShowCam || !step->Target()) return;
    UpgradeWatcher::Enqueue(*this, [this, step](Hold moment) {
        _moment = std::move(moment);
        _cameraRoutine = StartRoutine(FlyToNewStep(step));
    });
}

Routine QuestsController::BeginWhenDue(const QuestData* step) {
    co_await Until([&] { return step->HasWaitingCondition(); });
    if (_quest) BeginQuest();
}

void QuestsController::OnProgress(const std::string& key) {
    if (_setup.priceList->GetItem(key)) _sales.Refresh();  // A purchase, which may have brought a pile or a market.
    if (!_quest) return;

    const bool isStepMet = _currentQuestData && _currentQuestData->HasCondition();
    // Sub-steps can be met out of turn: with a baseline of 1, a third step met while the second is
    // still open makes 2 and completes a step too.
    if (isStepMet || _quest->GetCheckmarks().met > _completedSubs) CompleteStep();

    // _quest is checked again because CompleteStep may have ended the line. A counting quest is
    // announced at each change of its key, which lets the panel redraw 2/5 as 3/5.
    const bool isCounting = _quest && _quest->SubQuests.empty() && _quest->QuestData.IsCounter;
    if (isCounting && key == _quest->QuestData.Condition) Announce(_quest, _currentQuestData);
}

// HasUnreportedCompletion has to be asked before Advance, whose ReportCompletions sends the
// completions out; the other way round no XP would be paid.
void QuestsController::CompleteStep() {
    // Each step pays once in the life of the save, as it is reported once.
    if (HasUnreportedCompletion(*_quest)) {
        SaveFile::Instance().xpData.XP += List().XpPerQuest;
        Shared<OnXpEarnedEvent>().Invoke();
    }
    Sounds::Play(SoundType::Quest);
    StopCameras();
    Advance();
}

void QuestsController::Advance() {
    ReportCompletions(*_quest);
    if (!_quest->IsCompleted()) return BeginQuest();

    SaveFile& save = SaveFile::Instance();
    ++save.questIndex();
    // Pushed before anything is announced, so that the panel finds a reward pending and shows its
    // card instead of the next quest. A quest that pays nothing adds no entry.
    if (_quest->MoneyReward > 0) save.questPendingRewards().push_back(_quest->MoneyReward);

    _quest = List().GetNextQuest(_quest);
    if (!_quest) {
        _currentQuestData = nullptr;
        save.quest() = QuestListSO::kCompleted;
        return Announce(nullptr, nullptr);
    }
    // The save does not take this quest's name here; AutoCompleteQuest comes back to Advance for
    // the one after it.
    if (_quest->IsAutoComplete()) return AutoCompleteQuest();

    save.quest() = _quest->Name();
    BeginQuest();
}

GameObject* QuestsController::CurrentTarget() const {
    return _currentQuestData ? _currentQuestData->Target() : nullptr;
}

Routine QuestsController::FlyToNewStep(const QuestData* step) {
    // Other moments may have played first, and the player may have done the step meanwhile. The step after it asked
    // for its own shot then, if it wants one: this one would show a place that no longer matters.
    if (step == _currentQuestData) {
        co_await Seconds(kCameraDelay);
        if (step->BeforeCameraDelay > 0) co_await Seconds(step->BeforeCameraDelay);
        co_await Until([] { return !IsRewardPending(); });
        // Asked for anew, since the place may have changed or gone during the waits.
        if (GameObject* target = CurrentTarget()) co_await LookAt(target);
    }
    // Reached also when the shot is skipped, or the popup queue would stay held.
    ReleaseCamera();
}

Routine QuestsController::FlyToOnTap() {
    if (GameObject* target = CurrentTarget()) {
        ForceShowBubble.Invoke(_currentQuestData->Name);
        co_await LookAt(target);
    }
    // Popups may go on now, while taps stay ignored a little longer: a shot of 1.5 seconds is
    // followed by 0.75.
    ReleaseCamera();

    co_await Seconds(_setup.cameraDuration * kTapCooldownShare);
    _cameraOnClickEnqueued = false;
}

Routine QuestsController::LookAt(Handle<GameObject> target) {
    VirtualCamera& camera = *_setup.questCamera;
    camera.SetTarget(target);
    // Keeps the camera at one height wherever the target stands: an initial offset of 10 and a
    // target at height 2 give 8, and 8 above 2 is 10 again.
    camera.SetFollowOffset(WithY(camera.FollowOffset(), _initialCameraFollowYOffset - target->Position().y));
    camera.Object().SetActive(true);
    co_await Seconds(_setup.cameraDuration);
}

void QuestsController::ReleaseCamera() {
    _setup.questCamera->Object().SetActive(false);
    _moment.Release();
}

void QuestsController::StopCameras() {
    // Asked before Stop, as a stopped routine cannot clear the flag itself. A shot still in the
    // queue keeps the flag, since its turn is yet to come.
    if (_tapCameraRoutine.IsRunning()) _cameraOnClickEnqueued = false;
    _tapCameraRoutine.Stop();
    _cameraRoutine.Stop();
    ReleaseCamera();
}

}  // namespace progression
