#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The names and numbers of one enumeration, in the order they were declared.
struct EnumTable {
    struct Entry {
        std::string name;
        int value;
    };

    /// Reads "A, B = 4, C".
    explicit EnumTable(std::string_view declaration);

    /// The number itself, as text, when it has no name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::vector<Entry> entries;
};

/// Declares an enumeration whose values are also known by name, for content, saves and analytics.
/// An explicit value must be a plain decimal number.
#define NAMED_ENUM(Name, ...)                               \
    enum class Name : int { __VA_ARGS__ };                  \
    inline const engine::EnumTable& TableOf(Name) {         \
        static const engine::EnumTable table(#__VA_ARGS__); \
        return table;                                       \
    }                                                       \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) {
    TableOf(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
    return TableOf(value).NameOf(int(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = TableOf(E{}).ValueOf(name);
    return value ? std::optional(E(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> AllValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : TableOf(E{}).entries) values.push_back(E(entry.value));
    return values;
}

}  // namespace engine
