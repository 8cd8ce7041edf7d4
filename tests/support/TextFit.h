#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/localisation/LocalizerSyncer.h"

namespace engine {
class Text;
}

namespace support {

using namespace core;

/// Whether texts fit the labels that show them, in any language.

/// The smallest share of its size that a label may shrink its text to.
inline constexpr float kReadableShare = 0.65f;

/// The text as a label would show it, with a wide number in each placeholder that is still open.
std::string Filled(const std::string& text);

/// Where a label would set a text: the share of the label's own font size that it shrinks to.
float FittedShare(const Text& label, const std::string& text);

/// The last line of a wrapped text when it holds a single word, to which the line above could have passed its own last
/// word and still been the longer line; else nothing.
std::string LoneWord(const Text& label, const std::string& text);

/// What a label that shows `pattern` has in each of its placeholders, by number; none when it shows something else.
std::optional<std::vector<std::string>> SlotValues(const std::string& shown, const std::string& pattern);

/// The text with each placeholder that `values` has a value for filled in.
std::string WithValues(std::string text, const std::vector<std::string>& values);

/// Expects the text to fit the label in that language without shrinking below a readable share and, where the label
/// wraps, to leave no word alone on its last line.
void ExpectFits(const Text& label, const std::string& text, SystemLanguage language);

/// The text of the table that a label shows now, in English, and what it would show in each language instead: the
/// same in each placeholder, and whatever the code writes around the text, such as a number.
struct Translated {
    const LocalisationData* text = nullptr;  ///< None when the label shows none of the table.
    std::vector<std::pair<SystemLanguage, std::string>> shown;
};
Translated InEveryLanguage(const std::string& shown);

}  // namespace support
