#pragma once

#include <string_view>

#include "platform/DateTime.h"

namespace social {

inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

/// A flag as the layer's texts spell it.
inline std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

/// "MM/dd/yyyy HH:mm:ss"
inline std::string MonthFirstText(platform::DateTime moment) {
    const std::string iso = moment.Text();
    return iso.substr(5, 2) + "/" + iso.substr(8, 2) + "/" + iso.substr(0, 4) + " " + iso.substr(11);
}

}  // namespace social
