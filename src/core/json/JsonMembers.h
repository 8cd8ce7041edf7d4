#pragma once

#include <string>

/// Written inside a record, after its fields: those that JSON holds, in the order it holds them. A field's name in the
/// code is its name in the text, and its initialiser its default. "JsonBinding.h" reads and writes such records.
#define JSON_MEMBERS(...)                    \
    template <class Visitor>                 \
    void VisitMembers(Visitor visit) {       \
        visit(#__VA_ARGS__, __VA_ARGS__);    \
    }                                        \
    template <class Visitor>                 \
    void VisitMembers(Visitor visit) const { \
        visit(#__VA_ARGS__, __VA_ARGS__);    \
    }                                        \
    static_assert(true)

namespace core {

/// An empty text in a record is one that is not set, and JSON holds it as null. This kind is held as "".
struct NeverNullText {
    std::string text;
};

}  // namespace core
