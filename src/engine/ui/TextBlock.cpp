#include "engine/ui/TextBlock.h"

#include <bit>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Lengths in this file are in font sizes unless they say otherwise.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.71f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.2f;
constexpr float kSlack = 1e-3f;
constexpr char32_t kReplacement = 0xFFFD;

struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
};

/// French sets a space before some punctuation, which must not begin a line.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" !?:;»";
    return (before == ' ' || before == '-') && kNeverFirst.find(after) == kNeverFirst.npos;
}

/// A word longer than the width stays whole; shrinking deals with it.
std::vector<Line> BreakLines(const std::u32string& text, float width) {
    Font& font = Shared<Font>();
    std::vector<Line> lines;
    Line line;
    Line upToLastBreak;
    float pen = 0;
    for (int i = 0; i < Count(text); ++i) {
        if (i > line.begin && MayBreakBetween(text[i - 1], text[i])) upToLastBreak = {line.begin, i, line.width};
        if (text[i] == '\n') {
            lines.push_back({line.begin, i, line.width});
        } else {
            pen += font.Advance(text[i]);
            if (text[i] == ' ') continue;
            line.width = pen;
            if (pen <= width + kSlack || upToLastBreak.end <= line.begin) continue;
            lines.push_back(upToLastBreak);
            i = upToLastBreak.end - 1;
        }
        line = {.begin = i + 1};
        pen = 0;
    }
    lines.push_back({line.begin, Count(text), line.width});
    return lines;
}

std::vector<Line> BreakLines(const std::u32string& text, const TextStyle& style, float width) {
    return BreakLines(text, style.wraps ? width : std::numeric_limits<float>::max());
}

Vec2 Extent(const std::vector<Line>& lines) {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, 1 + kLineHeight * float(lines.size() - 1)};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length);
        decoded += isWhole ? character : kReplacement;
    }
    return decoded;
}

TextBlock::TextBlock(std::string_view text, const TextStyle& style, Vec2 box) : box(box), fontSize(style.size) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Line> lines = BreakLines(characters, style, box.x / fontSize);
    const auto fits = [&] { return glm::all(glm::lessThanEqual(Extent(lines), box / fontSize + kSlack)); };
    while (!fits() && fontSize > style.size * kSmallestShare) {
        fontSize *= kShrinkStep;
        lines = BreakLines(characters, style, box.x / fontSize);
    }

    Font& font = Shared<Font>();
    const Vec2 room = box / fontSize;
    const float height = Extent(lines).y;
    const float top = height + (room.y - height) * style.align.y;
    float baseLine = top - (1 + kCapitalHeight) / 2;
    for (const Line& line : lines) {
        float pen = (room.x - line.width) * style.align.x;
        for (int i = line.begin; i < line.end; ++i) {
            if (characters[i] != ' ') letters.push_back({characters[i], i, Vec2(pen, baseLine) * fontSize});
            pen += font.Advance(characters[i]);
        }
        baseLine -= kLineHeight;
    }
}

Vec2 TextBlock::Measure(std::string_view text, const TextStyle& style, float width) {
    return Extent(BreakLines(DecodeUtf8(text), style, width / style.size)) * style.size;
}

}  // namespace engine
