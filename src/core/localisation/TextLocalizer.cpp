/*
 * Looks the text up by id at creation, on each language change and whenever the arguments are
 * replaced, with the arguments kept so that a new language can reuse them.
 */
#include "core/localisation/TextLocalizer.h"

#include "engine/ui/Text.h"

namespace core {

void TextLocalizer::SetArgs(TextArguments args) {
    _setup.args = std::move(args);
    UpdateText();
}

void TextLocalizer::UpdateText() {
    std::string text;
    // When the lookup fails, text holds the id itself, which must not reach the label.
    if (Shared<LocalizerSyncer>().GetLocalizationById(_setup.id, text, _setup.args)) _setup.label->SetText(text);
}

void TextLocalizer::OnCreated() {
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &TextLocalizer::UpdateText);
    UpdateText();
}

Text& Localize(Text& label, std::string id, TextArguments args) {
    label.Object().Add<TextLocalizer>({.label = label, .id = std::move(id), .args = std::move(args)});
    return label;
}

}  // namespace core
