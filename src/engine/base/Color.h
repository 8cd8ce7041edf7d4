/*
 * Holds colours in two forms: floats for arithmetic and bytes for storage. `Pack` clamps and
 * rounds on the way to bytes and `Unpack` divides by 255 on the way back, so a byte survives the
 * round trip unchanged.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour as an artist names it: sRGB, with straight alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // None of the operators clamps, and they work on alpha too: `kWhite * 0.5f` is also half
    // transparent.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

/// The colour written 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex) {
    // 0xFF8000 gives 1, 128 / 255 and 0; bits above the lowest 24 are ignored.
    return {float(hex >> 16 & 0xFF) / 255, float(hex >> 8 & 0xFF) / 255, float(hex & 0xFF) / 255, 1};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour packed for vertices and pixels.
struct Color8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color8&) const = default;
};

constexpr Color8 Pack(Color color) {
    // Values are clamped before the cast, as a float beyond a byte's range has no defined
    // conversion. Adding a half rounds: 0.5 gives 128.
    const auto byte = [](float value) { return std::uint8_t(value <= 0 ? 0 : value >= 1 ? 255 : value * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color Unpack(Color8 color) {
    return {float(color.r) / 255, float(color.g) / 255, float(color.b) / 255, float(color.a) / 255};
}

}  // namespace engine
