/*
 * Turns taps on the graphics and language choices into changes and marks the current one. A tap
 * goes to the shared controller or syncer, whose change event brings Render back, so a change made
 * elsewhere shows here as well. Closing the language panel keeps the language last tapped, while
 * cancelling restores the one noted on opening.
 */
#include "meta/settings/Choosers.h"

#include "core/kinds/SystemLanguage.h"
#include "core/localisation/LocalizerSyncer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/settings/GraphicsController.h"

namespace meta {

void GraphicsSettings::OnCreated() {
    Shared<GraphicsController>().OnGraphicsChanged.Subscribe(this, &GraphicsSettings::Render);
    for (int level = 0; level < Count(_setup.levels); ++level) {
        // The position in the list is the level itself, so the buttons must follow the order of
        // GraphicsLevel. The index is captured by value because the loop is over when the tap
        // comes.
        _setup.levels[level].button->OnClick.Subscribe(
            this, [level] { Shared<GraphicsController>().Choose(GraphicsLevel(level)); });
    }
}

void GraphicsSettings::Render() {
    for (int level = 0; level < Count(_setup.levels); ++level) {
        const bool isChosen = GraphicsLevel(level) == GraphicsController::Level();
        _setup.levels[level].button->SetInteractable(!isChosen);
        _setup.levels[level].frame->SetActive(isChosen);
    }
}

void LanguageSettings::OnClickOpenLanguagePanel() {
    // Noted before a tap in the panel can change it.
    _current = LocalizerSyncer::CurrentLanguage();
    _setup.languagesPanel->SetActive(true);
}

void LanguageSettings::OnClickCancel() {
    OnClickClose();
    Shared<LocalizerSyncer>().ChangeLanguage(_current);
}

void LanguageSettings::OnCreated() {
    _setup.openButton->OnClick.Subscribe(this, &LanguageSettings::OnClickOpenLanguagePanel);
    _setup.closeButton->OnClick.Subscribe(this, &LanguageSettings::OnClickClose);
    _setup.cancelButton->OnClick.Subscribe(this, &LanguageSettings::OnClickCancel);
    for (const auto& [language, choice] : _setup.languages) {
        choice.button->OnClick.Subscribe(this,
                                         [chosen = language] { Shared<LocalizerSyncer>().ChangeLanguage(chosen); });
    }
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &LanguageSettings::Render);
    // Enabling only closes the panel, so the first drawing is done here.
    Render();
}

void LanguageSettings::Render() {
    const SystemLanguage current = LocalizerSyncer::CurrentLanguage();
    _setup.language->SetText(std::string(OwnName(current)));
    for (const auto& [language, choice] : _setup.languages) choice.frame->SetActive(language == current);
}

}  // namespace meta
