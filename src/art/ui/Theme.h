#pragma once

#include "engine/base/Color.h"

/// The UI's colours: ink on parchment, framed in wood.
namespace art::theme {

using engine::Color;
using engine::Rgb;

inline constexpr Color kInk = Rgb(0x4A2A1C);
inline constexpr Color kFadedInk = Rgb(0x8A6544);
inline constexpr Color kParchment = Rgb(0xFCEFD0);
inline constexpr Color kParchmentDark = Rgb(0xF1D8A4);
inline constexpr Color kPaper = Rgb(0xFFFCF2);
inline constexpr Color kLettering = Rgb(0xFFF6DE);
inline constexpr Color kFrameWood = Rgb(0xB6733D);
inline constexpr Color kGain = Rgb(0x3C8A36);
inline constexpr Color kLoss = Rgb(0xC93A2E);
inline constexpr Color kDim = Rgb(0x2A1610);
inline constexpr Color kZoneIdle = Rgb(0x8C4824).WithAlpha(0.55f);
inline constexpr Color kZoneActive = Rgb(0x5CBE40).WithAlpha(0.95f);
inline constexpr Color kPlateFill = Rgb(0x9AD867);

/// The paints that buttons, bars and banners come in.
enum class Hue { Green, Blue, Gold, Red, Purple, Grey };

}  // namespace art::theme
