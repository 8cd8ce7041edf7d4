/*
 * Turns the text of an enumerator list into pairs of name and number, then answers lookups both
 * ways by walking them in declaration order, so the first match wins.
 */
#include "engine/base/NamedEnum.h"

#include <sstream>

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    std::istringstream list{std::string(declaration)};
    int value = 0;
    for (std::string item; std::getline(list, item, ',');) {
        const std::size_t equals = item.find('=');
        // An explicit number restarts the count: "A, B = 4, C" gives 0, 4 and 5.
        if (equals != std::string::npos) value = std::stoi(item.substr(equals + 1));
        std::string name;
        if (std::istringstream(item.substr(0, equals)) >> name) entries.push_back({name, value++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
