#pragma once

#include <filesystem>
#include <variant>

#include "engine/base/Containers.h"
#include "platform/RemoteConfig.h"

namespace platform {

/// Remote values that come from a file or from a test, never from the network. Ready at once.
class LocalRemoteConfig final : public RemoteConfig {
public:
    using Service = RemoteConfig;
    using Value = std::variant<int, bool, double, std::string>;

    /// Reads a JSON object whose keys tell their types: I_ whole numbers, B_ flags, F_ numbers, S_ texts.
    /// Throws `PlatformError` naming the file and the line.
    void Load(const std::filesystem::path& file);
    void Set(const std::string& key, Value value) { _values[key] = std::move(value); }
    /// Plays a slow network: no value is known until the store is initialised.
    void SetInitialized(bool initialized) { _initialized = initialized; }

    bool IsInitialized() const override { return _initialized; }
    std::optional<int> Integer(std::string_view key) const override { return Find<int>(key); }
    std::optional<bool> Flag(std::string_view key) const override { return Find<bool>(key); }
    std::optional<double> Number(std::string_view key) const override { return Find<double>(key); }
    std::optional<std::string> Text(std::string_view key) const override { return Find<std::string>(key); }

private:
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const T* value = _initialized ? std::get_if<T>(_values.Find(key)) : nullptr;
        return value ? std::optional(*value) : std::nullopt;
    }

    engine::OrderedMap<std::string, Value> _values;
    bool _initialized = true;
};

}  // namespace platform
