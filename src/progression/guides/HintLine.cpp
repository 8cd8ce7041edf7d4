#include "progression/guides/HintLine.h"

#include "core/currencies/Currencies.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "economy/market/MarketController.h"
#include "engine/ui/Text.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Player.h"
#include "progression/quests/QuestsController.h"
#include "progression/tutorial/TutorialListSO.h"

namespace progression {
namespace {

/// Seconds that a player may be short of money unprompted: a reward is often on its way, or a plate half paid.
constexpr float kPatience = 4;
/// Seconds that the note on saving up stays; then it leaves the ground under the hero free until the next shortfall.
constexpr float kSavingUpShown = 12;
/// Seconds that a player saving up may earn nothing, with what would bring the money lying at hand, before the note on
/// saving up returns. One who carries, sells or collects anything meanwhile is busy earning and needs no telling. Each
/// time it has returned, the next wait for the same purchase is twice as long.
constexpr float kIdle = 30;
/// Seconds that the note on tickets stays once their counter has first appeared.
constexpr float kTicketsShown = 8;
/// Seconds that a quest step may have nowhere to lead before its hint says why: the next place often follows at once.
constexpr float kLeadlessPatience = 1;

const QuestsController* Line() {
    return Shared<QuestsControllerRefSO>().Instance().Get();
}

bool IsSavingUp() {
    const QuestsController* line = Line();
    const QuestData* step = line ? line->CurrentQuestData() : nullptr;
    return step && step->IsEarn && !line->HasEnoughMoneyForEarnQuest();
}

/// Until then the ranch's way to money is still to be learnt.
bool HasSoldHere() {
    return SaveFile::Instance().GetProgress(economy::MarketController::FirstOrderProgress) > 0;
}

/// The current quest step's hint, while the step is open and its arrows have nowhere to lead.
std::string_view LeadlessHint() {
    const QuestsController* line = Line();
    const QuestData* step = line ? line->CurrentQuestData() : nullptr;
    if (!step || step->Hint.empty() || step->IsEarn || step->HasCondition() || !step->HasWaitingCondition()) return {};
    const GameObject* stop = step->NextStop();
    return stop && stop->IsActive() ? std::string_view() : step->Hint;
}

}  // namespace

void HintLine::OnCreated() {
    PopDownAtOnce(*_setup.note);
    _idleWait = kIdle;
    _ticketsWereShown = SaveFile::Instance().rvTicketsActivated;
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &HintLine::ShowText);
}

void HintLine::OnLateFrame() {
    const std::string_view leadless = LeadlessHint();
    CountTime(leadless);
    const std::string_view due = DueHint(leadless);
    if (due == _hint) return;

    _hint = due;
    ShowText();
    _hint.empty() ? DoPopDown(*_setup.note) : DoPulse(*_setup.note);
}

HintLine::Earning HintLine::EarningNow() {
    const QuestsController* line = Line();
    const Handle<level::Player> player = Shared<level::PlayerRefSO>().Instance();
    return {.money = Shared<MoneySO>().Value(),
            .carried = player ? Count(player->Backpack().Items()) : 0,
            .takings = line ? line->AtHand().takings : 0};
}

void HintLine::CountTime(std::string_view leadless) {
    const bool isSavingUp = IsSavingUp();
    const Earning earning = EarningNow();
    const bool isIdle = isSavingUp && earning == _earning;
    if (!isSavingUp) _idleWait = kIdle;
    if (!isIdle && IsIdleNoteDue()) _idleWait *= 2;
    _savingUpTime = isSavingUp ? _savingUpTime + Time::Delta() : 0;
    _idleTime = isIdle ? _idleTime + Time::Delta() : 0;
    _earning = earning;
    if (_sinceTicketsShown) *_sinceTicketsShown += Time::Delta();
    const bool areTicketsShown = SaveFile::Instance().rvTicketsActivated;
    if (areTicketsShown && !_ticketsWereShown) _sinceTicketsShown = 0;
    _ticketsWereShown = areTicketsShown;
    _leadlessTime = leadless.empty() ? 0 : _leadlessTime + Time::Delta();
}

std::string_view HintLine::DueHint(std::string_view leadless) const {
    const TutorialInfo* step = Shared<TutorialListSO>().GetInfo(SaveFile::Instance().tutorialStepName());
    if (step && !TutorialListSO::IsAwaitingActivation(*step)) return step->Hint;
    if (_sinceTicketsShown && *_sinceTicketsShown < kTicketsShown) return _setup.ticketsText;
    if (IsSavingUpDue()) return SavingUpText();
    if (_leadlessTime > kLeadlessPatience) return leadless;
    return {};
}

bool HintLine::IsSavingUpDue() const {
    const QuestsController* line = Line();
    if (!line) return false;
    const bool isNewShortfall = _savingUpTime > kPatience && _savingUpTime < kPatience + kSavingUpShown;
    const bool helps = !HasSoldHere() || line->SavingUpLead() || line->IsMoneyAtHand();
    return (isNewShortfall && helps) || IsIdleNoteDue();
}

bool HintLine::IsIdleNoteDue() const {
    const QuestsController* line = Line();
    return line && _idleTime > _idleWait && line->IsMoneyAtHand();
}

std::string_view HintLine::SavingUpText() const {
    const QuestsController* line = Line();
    const QuestData* lead = line ? line->SavingUpLead() : nullptr;
    return lead ? std::string_view(lead->Hint) : _setup.savingUpText;
}

void HintLine::ShowText() {
    if (!_hint.empty()) _setup.text->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue(_hint));
}

}  // namespace progression
