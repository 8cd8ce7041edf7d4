#pragma once

#include "core/common/Ranges.h"
#include "engine/content/Content.h"

namespace core {

// What the assets' source files share, to read themselves and to take values from the balance table.

/// Reads a list that the game will index, and so must not be empty.
template <class List>
void RequiredTable(const ContentNode& node, std::string_view key, List& table) {
    node.Required(key, table);
    if (table.empty()) node[key].Fail("expected at least one entry");
}

template <class Number>
void RequiredPositive(const ContentNode& node, std::string_view key, Number& value) {
    node.Required(key, value);
    if (value <= 0) node[key].Fail("expected more than 0");
}

/// Reads a map into a list of records, each of which holds its own key.
template <class Record, class Key>
std::vector<Record> ReadKeyed(const ContentNode& node, Key Record::*keyField) {
    std::vector<Record> records;
    for (const auto& [key, value] : node.Entries()) {
        records.push_back(value.template As<Record>());
        Read(key, records.back().*keyField);
    }
    return records;
}

/// The first record with this key, or null.
template <class List, class Record, class Field, class Key>
auto FindKeyed(List& records, Field Record::*keyField, const Key& key) -> decltype(records.data()) {
    for (auto& record : records) {
        if (record.*keyField == key) return &record;
    }
    return nullptr;
}

/// Writes the table's values over an asset's, or in a test only compares them, and notes any difference.
class Overwriter {
public:
    explicit Overwriter(bool isTest) : _isTest(isTest) {}

    template <class T>
    void Set(T& target, const T& value) {
        _changed |= Differs(target, value);
        if (!_isTest) target = value;
    }
    /// As far as both lists reach.
    template <class T>
    void SetEach(std::vector<T>& targets, const std::vector<T>& values) {
        for (int n = 0; n < std::min(Count(targets), Count(values)); ++n) Set(targets[n], values[n]);
    }

    bool Changed() const { return _changed; }

private:
    static constexpr float kTolerance = 0.01f;

    template <class T>
    static bool Differs(const T& a, const T& b) {
        return a != b;
    }
    static bool Differs(float a, float b) { return std::abs(a - b) > kTolerance; }
    static bool Differs(const FloatRange& a, const FloatRange& b) {
        return Differs(a.Min, b.Min) || Differs(a.Max, b.Max);
    }

    bool _isTest;
    bool _changed = false;
};

}  // namespace core
