#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A list's length as the signed number that game rules count with.
template <class List>
int Count(const List& list) {
    return int(std::size(list));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// -1 when the value is not in the list.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : int(std::distance(std::begin(list), found));
}

/// Removes the first equal element and says whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// The entry at `index`, or the nearer end's when the table is too short. Throws for an empty table.
template <class List>
decltype(auto) AtClamped(List& table, int index) {
    if (std::empty(table)) throw std::out_of_range("The table is empty");
    return table[std::clamp(index, 0, Count(table) - 1)];
}

/// A small dictionary that iterates in order of insertion. Adding or removing invalidates references into it.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    template <class K = Key>
    const Value* Find(const K& key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K = Key>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K = Key>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }
    template <class K = Key>
    Value ValueOr(const K& key, Value fallback) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }
    /// Throws for a missing key.
    template <class K = Key>
    const Value& At(const K& key) const {
        if (const Value* found = Find(key)) return *found;
        throw std::out_of_range("No such key");
    }
    template <class K = Key>
    Value& At(const K& key) {
        return const_cast<Value&>(std::as_const(*this).At(key));
    }

    /// Appends a default value for a missing key.
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        return _entries.emplace_back(key, Value{}).second;
    }
    template <class K = Key>
    bool Remove(const K& key) {
        return RemoveIf([&](const value_type& entry) { return entry.first == key; });
    }
    template <class Predicate>
    bool RemoveIf(Predicate predicate) {
        return std::erase_if(_entries, predicate) > 0;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

/// A small set that iterates in order of insertion.
template <class Value>
class OrderedSet {
public:
    using value_type = Value;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Value> values) {
        for (const Value& value : values) Add(value);
    }

    template <class V = Value>
    bool Contains(const V& value) const {
        return engine::Contains(_values, value);
    }

    /// False when the value was already there.
    bool Add(Value value) {
        if (Contains(value)) return false;
        _values.push_back(std::move(value));
        return true;
    }
    template <class V = Value>
    bool Remove(const V& value) {
        return RemoveFirst(_values, value);
    }
    template <class Predicate>
    bool RemoveIf(Predicate predicate) {
        return std::erase_if(_values, predicate) > 0;
    }

    void clear() { _values.clear(); }
    bool empty() const { return _values.empty(); }
    std::size_t size() const { return _values.size(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }
    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<Value> _values;
};

}  // namespace engine
