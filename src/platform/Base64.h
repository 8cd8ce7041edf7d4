#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// Reads the standard and the URL alphabet, padded or not, and passes over white space; none for anything else.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace platform
