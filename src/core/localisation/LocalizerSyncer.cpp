/*
 * Loads the text files at construction into one list, with two maps that lead from an id and from
 * an English wording to a position in it. The list only grows, so those positions stay valid. A
 * successful lookup goes through Translate, which picks the wording for the saved language, and
 * then Format, which fills in the arguments.
 */
#include "core/localisation/LocalizerSyncer.h"

#include "core/save/SaveFile.h"
#include "engine/content/Content.h"

namespace core {
namespace {

constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"en", SystemLanguage::English}, {"af", SystemLanguage::Afrikaans},  {"eu", SystemLanguage::Basque},
    {"nl", SystemLanguage::Dutch},   {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"pl", SystemLanguage::Polish},  {"pt", SystemLanguage::Portuguese}, {"es", SystemLanguage::Spanish},
};

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// One pass, so that braces inside an argument stay as they are.
std::string Format(std::string_view text, const TextArguments& args) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A slot is exactly three characters, so "{10}" stays plain text. A slot without an
        // argument stays too: with the single argument "3", "{0} of {1}" becomes "3 of {1}".
        const std::string_view next = text.substr(at, 3);
        const bool isSlot = next.size() == 3 && next[0] == '{' && IsDigit(next[1]) && next[2] == '}';
        if (isSlot && next[1] - '0' < Count(args)) {
            result += args[next[1] - '0'];
            at += 2;
        } else {
            result += text[at];
        }
    }
    return result;
}

}  // namespace

LocalizerSyncer::LocalizerSyncer() {
    auto& content = Shared<Content>();
    for (const std::string& path : content.List("texts")) AddTexts(content.Load(path));
}

void LocalizerSyncer::AddTexts(const ContentNode& file) {
    for (const auto& [id, translations] : file.Entries()) {
        LocalisationData text{.Id = id.As<std::string>()};
        if (_indexById.contains(text.Id)) id.Fail("expected an id that no other text has");

        // Count(_texts) is the position this text takes when it is pushed below. emplace keeps an
        // existing entry, so a repeated English wording still leads to its first text.
        _indexByEnglish.emplace(translations["en"].As<std::string>(), Count(_texts));
        for (const auto& [code, language] : kLanguageCodes) {
            if (translations.Has(code)) translations.Required(code, text.Items[language]);
        }
        _indexById.emplace(text.Id, Count(_texts));
        _texts.push_back(std::move(text));
    }
    file.RejectUnreadKeys();
}

SystemLanguage LocalizerSyncer::CurrentLanguage() {
    return SaveFile::Instance().lang;
}

void LocalizerSyncer::ChangeLanguage(SystemLanguage language) {
    // Saved before the event, because listeners that fetch their text again read the language from
    // the save.
    SaveFile::Instance().lang = language;
    OnLanguageChanged.Invoke();
}

bool LocalizerSyncer::GetLocalizationById(const std::string& key, std::string& value, const TextArguments& args) const {
    const auto found = _indexById.find(key);
    // An unknown id comes back without any arguments filled in.
    value = found == _indexById.end() ? key : Translate(found->second, args);
    return found != _indexById.end();
}

std::string LocalizerSyncer::GetLocalizationByValue(std::string value, bool autoCorrect,
                                                    const TextArguments& args) const {
    // A wording that is known as it stands is left alone. Otherwise "Level 5" becomes "Level "
    // with its space kept, and if that is unknown too, the corrected form is what the caller gets.
    if (autoCorrect && !_indexByEnglish.contains(value)) value = GetCorrectedString(std::move(value));

    const auto found = _indexByEnglish.find(value);
    return found == _indexByEnglish.end() ? Format(value, args) : Translate(found->second, args);
}

std::string LocalizerSyncer::GetCorrectedString(std::string text) {
    std::erase_if(text, [](char character) { return character == ',' || character == '-' || IsDigit(character); });
    return text;
}

std::string LocalizerSyncer::Translate(int index, const TextArguments& args) const {
    const auto& items = _texts[index].Items;
    const std::string* own = items.Find(CurrentLanguage());
    // A language without an entry, such as Unknown, gives a null pointer here and falls back to
    // English, which AddTexts stores for each text.
    return Format(own && !own->empty() ? *own : items.At(SystemLanguage::English), args);
}

}  // namespace core
