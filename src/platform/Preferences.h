#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Small values that belong to the installation and not to the saved game. A key holds a number or a text; asked for
/// the other kind, it answers the fallback. Changes are stored by `Save`, on loss of focus and at the end.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string fallback = {}) const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, std::string value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// A failure is logged.
    virtual void Save() = 0;
};

}  // namespace platform
