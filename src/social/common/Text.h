#pragma once

#include <string_view>

namespace social {

inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

/// A flag as the layer's texts spell it.
inline std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace social
