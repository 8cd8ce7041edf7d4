#include "progression/guides/HintLine.h"

#include "core/currencies/Currencies.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Text.h"
#include "progression/quests/QuestsController.h"
#include "progression/tutorial/TutorialListSO.h"

namespace progression {
namespace {

/// Seconds that a player may be short of money unprompted: a reward is often on its way, or a plate half paid.
constexpr float kPatience = 4;
/// Seconds that the note on saving up stays; then it leaves the ground under the hero free until the next shortfall.
constexpr float kSavingUpShown = 12;
/// Seconds that a player saving up may earn nothing before the note on saving up returns, until the money rises.
constexpr float kMoneyStill = 30;
/// Seconds that the note on tickets stays once their counter has first appeared.
constexpr float kTicketsShown = 8;
/// Seconds that a quest step may have nowhere to lead before its hint says why: the next place often follows at once.
constexpr float kLeadlessPatience = 1;

bool IsSavingUp() {
    const Handle<QuestsController> line = Shared<QuestsControllerRefSO>().Instance();
    const QuestData* step = line ? line->CurrentQuestData() : nullptr;
    return step && step->IsEarn && !line->HasEnoughMoneyForEarnQuest();
}

/// The current quest step's hint, while the step is open and its arrows have nowhere to lead.
std::string_view LeadlessHint() {
    const Handle<QuestsController> line = Shared<QuestsControllerRefSO>().Instance();
    const QuestData* step = line ? line->CurrentQuestData() : nullptr;
    if (!step || step->Hint.empty() || step->IsEarn || step->HasCondition() || !step->HasWaitingCondition()) return {};
    const GameObject* stop = step->NextStop();
    return stop && stop->IsActive() ? std::string_view() : step->Hint;
}

}  // namespace

void HintLine::OnCreated() {
    PopDownAtOnce(*_setup.note);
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

void HintLine::CountTime(std::string_view leadless) {
    const bool isSavingUp = IsSavingUp();
    const int money = Shared<MoneySO>().Value();
    _savingUpTime = isSavingUp ? _savingUpTime + Time::Delta() : 0;
    _moneyStillTime = isSavingUp && money <= _money ? _moneyStillTime + Time::Delta() : 0;
    _money = money;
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
    if (_savingUpTime > kPatience && _savingUpTime < kPatience + kSavingUpShown) return SavingUpText();
    if (_moneyStillTime > kMoneyStill) return SavingUpText();
    if (_leadlessTime > kLeadlessPatience) return leadless;
    return {};
}

std::string_view HintLine::SavingUpText() const {
    const Handle<QuestsController> line = Shared<QuestsControllerRefSO>().Instance();
    const QuestData* lead = line ? line->SavingUpLead() : nullptr;
    return lead ? std::string_view(lead->Hint) : _setup.savingUpText;
}

void HintLine::ShowText() {
    if (!_hint.empty()) _setup.text->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue(_hint));
}

}  // namespace progression
