#include "core/common/NumberText.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace core {
namespace {

constexpr std::array kNamedSuffixes{"", "k", "M", "B", "T"};
constexpr int kLetters = 26;
constexpr int kLastSuffix = int(kNamedSuffixes.size()) + 2 * kLetters - 1;

/// The suffix that stands for 1000 to the power of `index`.
std::string Suffix(int index) {
    const int lettered = index - int(kNamedSuffixes.size());
    if (lettered < 0) return kNamedSuffixes[index];
    return {char('a' + lettered / kLetters), char('a' + lettered % kLetters)};
}

}  // namespace

std::string PrettifyNumber(double number) {
    if (number <= -1) return "-" + PrettifyNumber(-number);
    if (number < 1000) return std::to_string(int(number));

    int index = 1;
    while (index < kLastSuffix && number >= std::pow(1000.0, index + 1)) ++index;
    // One division, so that 2300 cannot come out as 2.2999k.
    const double tenths = std::floor(number / std::pow(10.0, 3 * index - 1));
    return fmt::format("{:.15g}{}", tenths / 10, Suffix(index));
}

}  // namespace core
