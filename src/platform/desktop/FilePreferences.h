/*
 * Declares a typed key and value store whose reads and edits touch only memory. Edits set
 * _changed, and Save writes the file only while that is set.
 */
#pragma once

#include <filesystem>
#include <variant>

#include "engine/base/Containers.h"
#include "engine/scene/Handle.h"
#include "platform/Preferences.h"

namespace platform {

/// Preferences kept as one JSON object. A file that cannot be read is set aside.
class FilePreferences final : public Preferences, public engine::Tracked {
public:
    using Service = Preferences;

    explicit FilePreferences(std::filesystem::path path);
    // Writes edits made since the last save, which would otherwise be lost when the game closes.
    ~FilePreferences() override { Save(); }

    bool HasKey(std::string_view key) const override { return _values.Contains(key); }
    int GetInt(std::string_view key, int fallback) const override;
    std::string GetString(std::string_view key, std::string fallback) const override;

    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetString(const std::string& key, std::string value) override { Set(key, std::move(value)); }
    // Combining with |= keeps the mark of an earlier edit even if this key was not there to
    // remove.
    void DeleteKey(std::string_view key) override { _changed |= _values.Remove(key); }

    void Save() override;

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(const std::string& key, Value value);

    std::filesystem::path _path;
    engine::OrderedMap<std::string, Value> _values;
    bool _changed = false;
};

}  // namespace platform
