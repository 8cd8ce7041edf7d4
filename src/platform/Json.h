#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// JSON for the save, the preferences and remote values, with the library kept behind one source file.

namespace platform {

/// A text that is not JSON, or a value that cannot be converted to what was asked for.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, int line = 0) : runtime_error(problem), line(line) {}

    int line;  ///< From 1; 0 when the text itself was sound.
};

/// An object or a list where there should be none, or none where there should be one.
class JsonShapeError : public JsonError {
public:
    using JsonError::JsonError;
};

/// A place in a parsed text. Copies are cheap and keep the whole alive.
class JsonValue {
public:
    enum class Kind { Null, Flag, Integer, Decimal, Text, List, Object };

    /// Refuses nesting and lengths far beyond any honest file's, which could exhaust the stack or the memory.
    static JsonValue Parse(std::string_view text);

    Kind Type() const;

    bool AsFlag() const;
    /// Also takes a decimal without a fraction.
    int AsInt() const;
    std::uint64_t AsUnsigned() const;
    double AsNumber() const;
    std::string AsText() const;
    std::vector<JsonValue> Items() const;
    /// As written.
    std::vector<std::pair<std::string, JsonValue>> Members() const;

private:
    friend class JsonSlot;

    explicit JsonValue(std::shared_ptr<const void> node) : _node(std::move(node)) {}

    std::shared_ptr<const void> _node;
};

enum class JsonLayout { Compact, Indented };

/// A place in a text being built; null until it is set. Finish each member or item before adding the next.
class JsonSlot {
public:
    /// The text of whatever `fill` puts into the outermost slot.
    static std::string Write(JsonLayout layout, const std::function<void(JsonSlot)>& fill);

    void Set(bool value);
    void Set(int value);
    void Set(std::uint64_t value);
    /// With the fewest digits that read back the same.
    void Set(float value);
    void Set(double value);
    void Set(const std::string& value);
    /// A copy, with everything under it.
    void Set(const JsonValue& value);

    void MakeList(std::size_t length);
    JsonSlot AddItem();
    void MakeObject(std::size_t memberCount);
    /// The name must be new to the object.
    JsonSlot AddMember(std::string_view name);

private:
    explicit JsonSlot(void* node) : _node(node) {}

    void* _node;
};

}  // namespace platform
