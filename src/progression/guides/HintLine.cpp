#include "progression/guides/HintLine.h"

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

bool IsSavingUp() {
    const Handle<QuestsController> line = Shared<QuestsControllerRefSO>().Instance();
    const QuestData* step = line ? line->CurrentQuestData() : nullptr;
    return step && step->IsEarn && !line->HasEnoughMoneyForEarnQuest();
}

}  // namespace

void HintLine::OnCreated() {
    PopDownAtOnce(*_setup.note);
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &HintLine::ShowText);
}

void HintLine::OnLateFrame() {
    _savingUpTime = IsSavingUp() ? _savingUpTime + Time::Delta() : 0;
    const std::string_view due = DueHint();
    if (due == _hint) return;

    _hint = due;
    ShowText();
    _hint.empty() ? DoPopDown(*_setup.note) : DoPulse(*_setup.note);
}

std::string_view HintLine::DueHint() const {
    const TutorialInfo* step = Shared<TutorialListSO>().GetInfo(SaveFile::Instance().tutorialStepName());
    if (step && !TutorialListSO::IsAwaitingActivation(*step)) return step->Hint;
    if (_savingUpTime > kPatience && _savingUpTime < kPatience + kSavingUpShown) return _setup.savingUpText;
    return {};
}

void HintLine::ShowText() {
    if (!_hint.empty()) _setup.text->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue(_hint));
}

}  // namespace progression
