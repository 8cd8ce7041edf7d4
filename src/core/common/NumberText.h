#pragma once

#include <string>

namespace core {

/// The short text of every counter and price: 999, 1k, 12.3k, 1.2M, 2.1B, 1T, then 1aa up to 1bz. The one decimal is
/// cut, never rounded up, and fractions of a unit are dropped. A debt gets a minus sign.
std::string PrettifyNumber(double number);

}  // namespace core
