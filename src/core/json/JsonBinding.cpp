/*
 * Holds the part of the JSON binding that needs no templates: splitting member names, turning key
 * text into numbers, and the overloads for plain values that the templates end in. The readers
 * convert first and assign last, so a value that fails to convert leaves the target as it was.
 */
#include "core/json/JsonBinding.h"

#include <charconv>
#include <cmath>

namespace core::json {

using platform::JsonError;

std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // "A, B" gives "A" and leaves "B". After the last name the search finds nothing, and the clamp
    // to the name's size empties the list.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

int NumberFromText(const std::string& text, const EnumTable* table) {
    if (const std::optional<int> named = table ? table->ValueOf(text) : std::nullopt) return *named;

    int number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // The pointer check refuses trailing characters: "12x" parses as 12 but stops before the end.
    if (result.ec != std::errc() || result.ptr != end) throw JsonError("expected a known name or a whole number");
    return number;
}

void Write(JsonSlot slot, const NeverNullText& text) {
    slot.Set(text.text);
}

void Write(JsonSlot slot, const std::array<float, 3>& numbers) {
    Write(slot, std::vector(numbers.begin(), numbers.end()));
}

void ReadValue(const JsonValue& source, bool& value) {
    value = source.AsFlag();
}

void ReadValue(const JsonValue& source, int& value) {
    value = source.AsInt();
}

void ReadValue(const JsonValue& source, float& value) {
    const float narrowed = float(source.AsNumber());
    // A number such as 1e39 fits a double but turns infinite as a float.
    if (!std::isfinite(narrowed)) throw JsonError("a number is out of range");
    value = narrowed;
}

void ReadValue(const JsonValue& source, double& value) {
    value = source.AsNumber();
}

void ReadValue(const JsonValue& source, std::string& value) {
    value = source.AsText();
}

void ReadValue(const JsonValue& source, NeverNullText& value) {
    value.text = source.AsText();
}

void ReadValue(const JsonValue& source, std::array<float, 3>& value) {
    const auto numbers = ReadItem<std::vector<float>>(source);
    // This error type makes JsonSafeParser answer none instead of throwing.
    if (numbers.size() != value.size()) throw platform::JsonShapeError("expected three numbers");
    std::copy(numbers.begin(), numbers.end(), value.begin());
}

}  // namespace core::json
