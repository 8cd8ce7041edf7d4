/*
 * Keeps preferences in a map and writes the whole map as one JSON object when something has
 * changed. The constructor fills the map from the file, Set marks it changed, and Save, which also
 * runs when the focus changes, clears that mark.
 */
#include "platform/desktop/FilePreferences.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace platform {

using engine::Log;
using engine::LogLevel;

FilePreferences::FilePreferences(std::filesystem::path path) : _path(std::move(path)) {
    try {
        if (std::filesystem::exists(_path)) Load();
    } catch (const std::runtime_error& failure) {
        // Drops the entries read before the failure, so that the game starts with no preferences
        // and not with half of them.
        _values.clear();
        Log(LogLevel::Warning,
            fmt::format("Unreadable preferences ({}) were kept as {}", failure.what(), SetAside(_path).string()));
    }
    engine::Engine::Current().OnFocusChanged.Subscribe(this, &FilePreferences::Save);
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    // std::get_if returns null for a null pointer as well as for another type, so a missing key
    // and a stored text both give the fallback.
    const int* value = std::get_if<int>(_values.Find(key));
    return value ? *value : fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string fallback) const {
    const std::string* value = std::get_if<std::string>(_values.Find(key));
    return value ? *value : fallback;
}

void FilePreferences::Save() {
    if (!_changed) return;
    const std::string text = JsonSlot::Write(JsonLayout::Indented, [&](JsonSlot root) {
        root.MakeObject(_values.size());
        for (const auto& entry : _values) {
            std::visit([&](const auto& value) { root.AddMember(entry.first).Set(value); }, entry.second);
        }
    });
    try {
        WriteFileAtomically(_path, text);
        // Cleared only after the write succeeded; after a failure the next Save tries again.
        _changed = false;
    } catch (const PlatformError& failure) {
        Log(LogLevel::Error, failure.what());
    }
}

void FilePreferences::Load() {
    for (const auto& [key, value] : JsonValue::Parse(ReadFile(_path)).Members()) {
        _values[key] = value.Type() == JsonValue::Kind::Text ? Value(value.AsText()) : Value(value.AsInt());
    }
}

void FilePreferences::Set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    _changed = true;
}

}  // namespace platform
