#pragma once

#include <array>
#include <memory>
#include <type_traits>

#include "core/Game.h"
#include "core/json/JsonMembers.h"
#include "engine/base/NamedEnum.h"
#include "platform/Json.h"

// Reads and writes records that list their `JSON_MEMBERS`, and lists and dictionaries of them. Enumerations are held
// as numbers, but as names where they are a dictionary's keys. For source files only.

namespace core {
namespace json {

using platform::JsonSlot;
using platform::JsonValue;

template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

/// Takes the first name off "A, B, C".
std::string_view TakeName(std::string_view& names);
/// A name from the table, if there is a table, or a decimal number.
int NumberFromText(const std::string& text, const EnumTable* table = nullptr);

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return NameOf(key);
    } else if constexpr (std::is_same_v<Key, int>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key>
Key KeyFromText(const std::string& text) {
    if constexpr (NamedEnum<Key>) {
        return Key(NumberFromText(text, &TableOf(Key{})));
    } else if constexpr (std::is_same_v<Key, int>) {
        return NumberFromText(text);
    } else {
        return text;
    }
}

void Write(JsonSlot slot, const NeverNullText& text);
void Write(JsonSlot slot, const std::array<float, 3>& numbers);

template <class T>
void Write(JsonSlot slot, const T& value);

template <class T>
void WriteMember(JsonSlot slot, const T& member) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (member.empty()) return;
    }
    Write(slot, member);
}

template <class T>
void Write(JsonSlot slot, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        slot.Set(value);
    } else if constexpr (std::is_enum_v<T>) {
        slot.Set(int(value));
    } else if constexpr (kIs<T, std::shared_ptr>) {
        if (value) Write(slot, *value);
    } else if constexpr (kIs<T, std::vector>) {
        slot.MakeList(value.size());
        for (const auto& item : value) Write(slot.AddItem(), item);
    } else if constexpr (kIs<T, OrderedMap>) {
        slot.MakeObject(value.size());
        for (const auto& [key, item] : value) Write(slot.AddMember(KeyText(key)), item);
    } else {
        value.VisitMembers([&](std::string_view names, const auto&... members) {
            slot.MakeObject(sizeof...(members));
            (WriteMember(slot.AddMember(TakeName(names)), members), ...);
        });
    }
}

void ReadValue(const JsonValue& source, bool& value);
void ReadValue(const JsonValue& source, int& value);
void ReadValue(const JsonValue& source, float& value);
void ReadValue(const JsonValue& source, double& value);
void ReadValue(const JsonValue& source, std::string& value);
void ReadValue(const JsonValue& source, NeverNullText& value);
void ReadValue(const JsonValue& source, std::array<float, 3>& value);

/// Fills a record in place, so that members the text lacks keep their values; lists and dictionaries are replaced.
/// Throws `platform::JsonError`, leaving what was read before it.
template <class T>
void ReadValue(const JsonValue& source, T& value);

/// Null unsets what may be unset, and leaves everything else as it is.
template <class T>
void ReadMember(const JsonValue& source, T& member) {
    if (source.Type() != JsonValue::Kind::Null) {
        ReadValue(source, member);
    } else if constexpr (std::is_same_v<T, std::string> || kIs<T, std::shared_ptr>) {
        member = {};
    }
}

/// A list or a dictionary never holds a missing record: null gives one with its defaults.
template <class T>
T ReadItem(const JsonValue& source) {
    if constexpr (kIs<T, std::shared_ptr>) {
        return std::make_shared<typename T::element_type>(ReadItem<typename T::element_type>(source));
    } else {
        T item{};
        ReadMember(source, item);
        return item;
    }
}

template <class Key, class Item>
void ReadEntries(const JsonValue& source, OrderedMap<Key, Item>& entries) {
    entries.clear();
    for (const auto& [key, item] : source.Members()) entries[KeyFromText<Key>(key)] = ReadItem<Item>(item);
}

template <class T>
void ReadValue(const JsonValue& source, T& value) {
    if constexpr (NamedEnum<T>) {
        value = source.Type() == JsonValue::Kind::Text ? KeyFromText<T>(source.AsText()) : T(source.AsInt());
    } else if constexpr (kIs<T, std::shared_ptr>) {
        value = ReadItem<T>(source);
    } else if constexpr (kIs<T, std::vector>) {
        value.clear();
        for (const JsonValue& item : source.Items()) value.push_back(ReadItem<typename T::value_type>(item));
    } else if constexpr (kIs<T, OrderedMap>) {
        ReadEntries(source, value);
    } else {
        for (const auto& entry : source.Members()) {
            value.VisitMembers([&](std::string_view names, auto&... members) {
                (void)((TakeName(names) == entry.first && (ReadMember(entry.second, members), true)) || ...);
            });
        }
    }
}

}  // namespace json

/// Turns the JSON texts among the remote values into records.
class JsonSafeParser {
public:
    /// None when the text has another shape than `T`. Throws `platform::JsonError` for a text that is not JSON and
    /// for a value that cannot be converted.
    template <class T>
    static std::optional<T> Parse(std::string_view actualData) {
        try {
            T record{};
            json::ReadValue(platform::JsonValue::Parse(actualData), record);
            return record;
        } catch (const platform::JsonShapeError&) {
            return std::nullopt;
        }
    }
};

}  // namespace core
