#pragma once

#include <map>

#include "core/Game.h"

namespace engine {
class ContentNode;
}

namespace core {

enum class SystemLanguage : int;

/// What fills a text's {0}, {1}... Other braces are left as they are.
using TextArguments = std::vector<std::string>;

/// One text of the game in its languages.
struct LocalisationData {
    std::string Id;
    OrderedMap<SystemLanguage, std::string> Items;
};

/// Every text that the player reads, in the chosen language; reached as `Shared<LocalizerSyncer>()`. The texts are the
/// files of `content/texts/`, one to a feature:
///
///     hud.claim:
///       en: Claim
///       de: Abholen
///
/// English is required and stands in for any of af, eu, nl, fi, fr, de, id, it, pl, pt and es that is missing or empty.
/// One font covers them all.
class LocalizerSyncer {
public:
    /// Reads the content folder's texts.
    LocalizerSyncer();
    /// Adds one file of texts. Throws for an id that is taken.
    void AddTexts(const ContentNode& file);
    const std::vector<LocalisationData>& Texts() const { return _texts; }

    /// The saved choice. The device's own language plays no part.
    static SystemLanguage CurrentLanguage();
    void ChangeLanguage(SystemLanguage language);
    Event<> OnLanguageChanged;

    /// For an unknown id it answers false, and the id itself as the text.
    bool GetLocalizationById(const std::string& key, std::string& value, const TextArguments& args = {}) const;
    /// The translation of an English wording, or the wording itself when there is none. With `autoCorrect`, a wording
    /// that is not in the table as it stands is replaced by its corrected form.
    std::string GetLocalizationByValue(std::string value, bool autoCorrect = false,
                                       const TextArguments& args = {}) const;
    /// Without its commas, digits and hyphens.
    static std::string GetCorrectedString(std::string text);

private:
    std::string Translate(int index, const TextArguments& args) const;

    std::vector<LocalisationData> _texts;
    std::map<std::string, int> _indexById;
    std::map<std::string, int> _indexByEnglish;  ///< The first text of that wording.
};

}  // namespace core
