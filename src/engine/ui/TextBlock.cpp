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

/// Lays the characters [begin, end), which hold no line break, out in `count` lines, breaking only where a line may
/// break: first as narrow as they can be, then with their lengths as even as that width allows, the last line's too.
std::vector<Line> Balance(const std::u32string& text, int begin, int end, int count) {
    Font& font = Shared<Font>();
    std::vector<int> starts{begin};  // Where a line may start.
    std::vector<float> pens{0};      // The advance from `begin` to each character.
    for (int i = begin; i < end; ++i) {
        if (i > begin && MayBreakBetween(text[i - 1], text[i])) starts.push_back(i);
        pens.push_back(pens.back() + font.Advance(text[i]));
    }
    starts.push_back(end);
    const int ends = Count(starts);
    // From one start to a later one, without the spaces before the second.
    const auto width = [&](int from, int to) {
        int last = starts[to];
        while (last > starts[from] && text[last - 1] == ' ') --last;
        return pens[last - begin] - pens[starts[from] - begin];
    };
    constexpr float kNone = std::numeric_limits<float>::max();
    // For `lines` lines up to each start: the narrowest widest line, and then the least sum of squared shortfalls.
    std::vector<std::vector<float>> widest(count + 1, std::vector<float>(ends, kNone));
    widest[0][0] = 0;
    for (int lines = 1; lines <= count; ++lines) {
        for (int to = 1; to < ends; ++to) {
            for (int from = 0; from < to; ++from) {
                if (widest[lines - 1][from] == kNone) continue;
                widest[lines][to] = std::min(widest[lines][to], std::max(widest[lines - 1][from], width(from, to)));
            }
        }
    }
    const float room = widest[count][ends - 1];
    if (room == kNone) return {};
    std::vector<std::vector<float>> unevenness(count + 1, std::vector<float>(ends, kNone));
    std::vector<std::vector<int>> previous(count + 1, std::vector<int>(ends, 0));
    unevenness[0][0] = 0;
    for (int lines = 1; lines <= count; ++lines) {
        for (int to = 1; to < ends; ++to) {
            for (int from = 0; from < to; ++from) {
                const float line = width(from, to);
                if (unevenness[lines - 1][from] == kNone || line > room + kSlack) continue;
                const float cost = unevenness[lines - 1][from] + (room - line) * (room - line);
                if (cost >= unevenness[lines][to]) continue;
                unevenness[lines][to] = cost;
                previous[lines][to] = from;
            }
        }
    }
    std::vector<Line> lines(count);
    for (int line = count, to = ends - 1; line > 0; to = previous[line--][to]) {
        const int from = previous[line][to];
        lines[line - 1] = {starts[from], starts[to], width(from, to)};
    }
    return lines;
}

std::vector<Line> BreakLines(const std::u32string& text, const TextStyle& style, float width) {
    std::vector<Line> lines = BreakLines(text, style.wraps ? width : std::numeric_limits<float>::max());
    if (!style.balances) return lines;
    // Each paragraph, between hard breaks, keeps the number of lines that filling them in turn gave it.
    std::vector<Line> balanced;
    for (auto first = lines.begin(); first != lines.end();) {
        auto last = first;
        while (last + 1 != lines.end() && last->end == (last + 1)->begin) ++last;
        const int count = int(last - first) + 1;
        std::vector<Line> paragraph = count > 1 ? Balance(text, first->begin, last->end, count) : std::vector<Line>();
        if (paragraph.empty()) paragraph.assign(first, last + 1);
        balanced.insert(balanced.end(), paragraph.begin(), paragraph.end());
        first = last + 1;
    }
    return balanced;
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
