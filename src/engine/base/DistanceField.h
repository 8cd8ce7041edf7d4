#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// For each pixel of an anti-aliased mask, `width` to a row, how many pixels it lies outside the shape's edge;
/// negative inside.
std::vector<float> SignedDistances(const std::vector<std::uint8_t>& coverage, int width);

}  // namespace engine
