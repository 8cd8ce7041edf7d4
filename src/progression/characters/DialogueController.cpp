/*
 * Chooses a phrase from the saved quest progress and types it out character by character. Coming
 * into view, a quest update and a language change all lead through Refresh to Show, which replaces
 * any typing under way.
 */
#include "progression/characters/DialogueController.h"

#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/tuning/DialogueContainerSO.h"
#include "engine/ui/Text.h"

namespace progression {

void DialogueController::OnCreated() {
    PopDownAtOnce(Object());
    Shared<QuestUpdatedEventSO>().Subscribe(this, &DialogueController::Refresh);
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &DialogueController::Refresh);
}

// Acts only when visibility differs from the last known state. Refresh stores the new state, so
// the second test is true just after leaving the view.
void DialogueController::OnFixedStep() {
    if (IsOnScreen(Position()) == _isOnScreen) return;
    Refresh();
    if (!_isOnScreen) DoPopDown(Object());
}

void DialogueController::Refresh() {
    _isOnScreen = Object().IsActive() && IsOnScreen(Position());
    if (_isOnScreen) Show();
}

void DialogueController::Show() {
    // Two typing routines at once would both set the label's visible count.
    _appearRoutine.Stop();
    const std::string phrase = Phrases().empty() ? "" : Rng().Pick(Phrases());
    if (phrase.empty()) {
        DoPopDown(Object());
        return;
    }

    DoPulse(Object());
    _setup.text->SetText(Shared<LocalizerSyncer>().GetLocalizationByValue(phrase, true));
    _appearRoutine = StartRoutine(TypeOut());
}

const std::vector<std::string>& DialogueController::Phrases() const {
    SaveFile& save = SaveFile::Instance();
    const DialogueContainerSO& all = *_setup.dialogueContainer;
    // A completed quest wins even while another quest runs; the talked key matters only during the
    // character's own quest.
    if (save.GetProgress(_setup.completedQuestProgress) > 0) return all.AfterQuestPhrases;
    if (save.quest() != _setup.questName) return all.AnotherQuestRunPhrases;
    return save.GetProgress(_setup.talkedProgress) > 0 ? all.QuestPhrases : all.BeforeQuestPhrases;
}

Routine DialogueController::TypeOut() {
    float pause = _setup.charAppearRateStart;
    for (int shown = 1; shown <= _setup.text->CharacterCount(); ++shown) {
        _setup.text->SetVisibleCharacters(shown);
        co_await Seconds(pause);
        // With the default rates and a frame of 0.02 s the pauses run 0.1, 0.08, 0.06, then stay
        // at 0.05.
        pause = MoveTowards(pause, _setup.charAppearRate, Time::Delta() * _setup.charAppearRateMod);
    }
}

}  // namespace progression
