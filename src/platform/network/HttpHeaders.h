#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The header fields of a request or an answer, in order. Names are compared without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : _fields(fields) {}

    void Add(std::string name, std::string value);
    /// Adds each "name: value" line of the text and skips every other line.
    void AddLines(std::string_view text);

    /// The last value given for the name.
    std::optional<std::string> Find(std::string_view name) const;

    bool empty() const { return _fields.empty(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

}  // namespace platform
