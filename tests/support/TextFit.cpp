/*
 * Lays texts out with `TextBlock` in a label's own style and frame to judge how they would look,
 * and finds which table entry a shown text came from. For the layout, `Filled` first puts a wide
 * number in open placeholders. For translation, `SlotValues` reads the values out of the shown
 * text by the English pattern, and `WithValues` puts them into the other languages.
 */
#include "support/TextFit.h"

#include <cctype>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/kinds/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBlock.h"

namespace support {
namespace {

/// The number of a placeholder such as {0} that starts at `at`, or -1.
int SlotAt(const std::string& text, std::size_t at) {
    // A single digit only, so {0} to {9}; {12} and {x} count as plain text.
    const bool isSlot = at + 2 < text.size() && text[at] == '{' && text[at + 2] == '}' && std::isdigit(text[at + 1]);
    return isSlot ? text[at + 1] - '0' : -1;
}

// Matches by trying the shortest value for a placeholder first and lengthening it until the rest
// of the pattern fits. For "5 of 12" and "{0} of {1}", the first slot tries "" and then "5", after
// which " of " fits and the second slot grows to "12". Values are written only as a successful
// match unwinds, so failed attempts leave none behind.
bool Match(std::string_view shown, const std::string& pattern, std::size_t from, std::vector<std::string>& values) {
    std::size_t slot = pattern.find('{', from);
    while (slot != pattern.npos && SlotAt(pattern, slot) < 0) slot = pattern.find('{', slot + 1);
    // Without a further placeholder `slot` is npos, and `substr` cuts the length down to the rest
    // of the pattern.
    const std::string_view plain = std::string_view(pattern).substr(from, slot - from);
    if (slot == pattern.npos) return shown == plain;
    if (!shown.starts_with(plain)) return false;
    shown.remove_prefix(plain.size());
    const int number = SlotAt(pattern, slot);
    for (std::size_t length = 0; length <= shown.size(); ++length) {
        if (Match(shown.substr(length), pattern, slot + 3, values)) {
            values[number] = std::string(shown.substr(0, length));
            return true;
        }
    }
    return false;
}

bool IsLetter(char c) {
    // Each byte of a multi-byte UTF-8 character counts as a letter, so an accented letter next to
    // a word belongs to it. The cast is needed because `isalpha` is undefined for negative values.
    return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80);
}

/// Where the English text stands in what is shown as a whole word or words, or npos.
std::size_t Within(const std::string& shown, const std::string& english) {
    if (english.empty()) return shown.npos;
    for (std::size_t at = shown.find(english); at != shown.npos; at = shown.find(english, at + 1)) {
        const std::size_t end = at + english.size();
        // "Wool" is found in "Wool 5", but not in "Woolly", where a letter follows.
        if ((at == 0 || !IsLetter(shown[at - 1])) && (end == shown.size() || !IsLetter(shown[end]))) return at;
    }
    return shown.npos;
}

}  // namespace

std::string Filled(const std::string& text) {
    std::string filled = text;
    for (std::size_t at = filled.find('{'); at != filled.npos; at = filled.find('{', at + 1)) {
        if (at + 2 < filled.size() && filled[at + 2] == '}') filled.replace(at, 3, "88:88");
    }
    return filled;
}

float FittedShare(const Text& label, const std::string& text) {
    // 1 means not shrunk; a style of size 40 set at 30 gives 0.75.
    return TextBlock(Filled(text), label.Style(), label.Frame().Size()).fontSize / label.Style().size;
}

std::string LoneWord(const Text& label, const std::string& text) {
    const std::string filled = Filled(text);
    std::vector<std::size_t> starts;  // Of each character, in bytes.
    for (std::size_t at = 0; at < filled.size(); ++at) {
        // Skips UTF-8 continuation bytes, because the letters of a block are numbered by
        // character. "é1" gives 0 and 2, and the end, 3, is added below so that the last character
        // has an end too.
        if ((filled[at] & 0xC0) != 0x80) starts.push_back(at);
    }
    starts.push_back(filled.size());
    const TextBlock block(filled, label.Style(), label.Frame().Size());
    // Each word as first and last character.
    std::vector<std::vector<std::pair<int, int>>> lines;
    const TextBlock::Letter* previous = nullptr;
    for (const TextBlock::Letter& letter : block.letters) {
        const bool isNewLine = !previous || letter.pen.y != previous->pen.y;
        if (isNewLine) lines.emplace_back();
        // A gap in the numbering is a blank between words, so a new word starts after it.
        if (isNewLine || letter.index != previous->index + 1) lines.back().emplace_back(letter.index, letter.index);
        lines.back().back().second = letter.index;
        previous = &letter;
    }
    // Needs a single word on the last line and at least two above it, or the upper line would be
    // left empty by giving one away.
    if (lines.size() < 2 || lines.back().size() != 1 || lines[lines.size() - 2].size() < 2) return {};
    const auto span = [&](int first, int last) {
        return filled.substr(starts[first], starts[last + 1] - starts[first]);
    };
    const auto width = [&](const std::string& words) {
        // Measured at the size the block settled on, and against a width so large that nothing
        // wraps.
        return TextBlock::Measure(words, label.Style().Sized(block.fontSize), 1e6f).x;
    };
    const auto& above = lines[lines.size() - 2];
    const auto [first, last] = lines.back().front();
    // Nothing can move down past a line break of the text itself.
    const std::size_t before = filled.find_last_not_of(' ', starts[first] - 1);
    if (before != filled.npos && filled[before] == '\n') return {};
    const std::string alone = span(first, last);
    // For "Build the big new" over "barn", "new barn" is compared with "Build the big"; if it is
    // no wider, "barn" need not have stood alone and is returned.
    const bool couldShare =
        width(span(above.back().first, last)) <= width(span(above.front().first, above.end()[-2].second));
    return couldShare ? alone : std::string();
}

std::optional<std::vector<std::string>> SlotValues(const std::string& shown, const std::string& pattern) {
    std::vector<std::string> values(10);
    if (!Match(shown, pattern, 0, values)) return std::nullopt;
    return values;
}

std::string WithValues(std::string text, const std::vector<std::string>& values) {
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
        const int number = SlotAt(text, at);
        // A placeholder without a value stays as it is.
        if (number < 0 || number >= int(values.size()) || values[number].empty()) continue;
        text.replace(at, 3, values[number]);
        // Steps to the end of the inserted value, so that a brace inside it is not taken for a
        // placeholder.
        at += values[number].size() - 1;
    }
    return text;
}

void ExpectFits(const Text& label, const std::string& text, SystemLanguage language) {
    EXPECT_GE(FittedShare(label, text), kReadableShare)
        << label.Object().Path() << " in " << NameOf(language) << ": " << text;
    if (!label.Style().wraps) return;
    EXPECT_THAT(LoneWord(label, text), testing::IsEmpty())
        << label.Object().Path() << " leaves a word alone in " << NameOf(language) << ": " << text;
}

Translated InEveryLanguage(const std::string& shown) {
    const std::vector<LocalisationData>& texts = Shared<LocalizerSyncer>().Texts();
    for (const LocalisationData& text : texts) {
        const auto values = SlotValues(shown, text.Items.At(SystemLanguage::English));
        if (!values) continue;
        Translated translated{.text = &text};
        for (const auto& [language, words] : text.Items)
            translated.shown.emplace_back(language, WithValues(words, *values));
        return translated;
    }
    // Tried only when no entry matches as a whole, so that a longer text is not taken for a
    // shorter one it contains. Entries with placeholders are passed over here.
    for (const LocalisationData& text : texts) {
        const std::string& english = text.Items.At(SystemLanguage::English);
        const std::size_t at = Within(shown, english);
        if (at == shown.npos || english.find('{') != english.npos) continue;
        Translated translated{.text = &text};
        for (const auto& [language, words] : text.Items) {
            translated.shown.emplace_back(language, std::string(shown).replace(at, english.size(), words));
        }
        return translated;
    }
    return {};
}

}  // namespace support
