/*
 * Fills the remote values from a JSON file, letting each key's prefix choose the type that its
 * value must have. An error in a value gains its key and line on the way out, and the file's name
 * last.
 */
#include "platform/desktop/LocalRemoteConfig.h"

#include <fmt/format.h>

#include "platform/Files.h"
#include "platform/Json.h"

namespace platform {
namespace {

LocalRemoteConfig::Value Convert(std::string_view key, const JsonValue& value) {
    if (key.starts_with("I_")) return value.AsInt();
    if (key.starts_with("B_")) return value.AsFlag();
    if (key.starts_with("F_")) return value.AsNumber();
    if (key.starts_with("S_")) return value.AsText();
    throw JsonError("expected a key that begins with I_, B_, F_ or S_");
}

int LineOfKey(std::string_view text, const std::string& key) {
    const std::size_t position = text.find('"' + key + '"');
    return position == text.npos ? 1 : 1 + int(std::count(text.begin(), text.begin() + position, '\n'));
}

}  // namespace

void LocalRemoteConfig::Load(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    try {
        for (const auto& [key, value] : JsonValue::Parse(text).Members()) {
            try {
                // Values set before a faulty key stay set when the load fails.
                Set(key, Convert(key, value));
            } catch (const JsonError& failure) {
                throw JsonError(fmt::format("{:?}: {}", key, failure.what()), LineOfKey(text, key));
            }
        }
    } catch (const JsonError& failure) {
        throw PlatformError(fmt::format("{}:{}: {}", file.string(), std::max(failure.line, 1), failure.what()));
    }
}

}  // namespace platform
