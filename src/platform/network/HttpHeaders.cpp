/*
 * Collects header fields in the order they arrive, singly or from a block of text, and finds them
 * by name without regard to case.
 */
#include "platform/network/HttpHeaders.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

std::string Trimmed(std::string_view text) {
    // AddLines cuts at '\n' only, so the '\r' of a network line ending is removed here.
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

bool IsSameName(std::string_view a, std::string_view b) {
    // std::tolower needs a value in the range of unsigned char, hence the parameter types.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void HttpHeaders::Add(std::string name, std::string value) {
    _fields.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::AddLines(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its '\n'; the minimum keeps the cut within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        // Only the first colon divides: "Host: a:80" gives "a:80". Lines without a colon are
        // skipped.
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos) Add(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    // Searching from the end makes the field added last win when a name repeats.
    const auto found = std::find_if(_fields.rbegin(), _fields.rend(),
                                    [&](const Field& field) { return IsSameName(field.first, name); });
    return found == _fields.rend() ? std::nullopt : std::optional(found->second);
}

}  // namespace platform
