/*
 * Gives the art code one set of named colours, fixed at compile time, so that models share shades
 * and a change here repaints them together. Base colours are literals, many with a darker or
 * lighter companion beside them, and Shade() derives further tones on the spot.
 */
#pragma once

#include "engine/base/Color.h"

/// The colours of a sunny toy-box West. A shade that only one model wears is named beside that model.
namespace art {

using namespace engine;

// Ground and plants.
inline constexpr Color kSand = Rgb(0xE2B46E);
inline constexpr Color kSandDark = Rgb(0xDAA862);
inline constexpr Color kSandLight = Rgb(0xE7BE7C);
inline constexpr Color kPath = Rgb(0xF1D9A4);
// Lies between kPath and kSand in every channel, which softens the edge: red is 232, between 241
// and 226.
inline constexpr Color kPathRim = Rgb(0xE8C888);
inline constexpr Color kDirt = Rgb(0xC9955A);
inline constexpr Color kSoil = Rgb(0x8F5836);
inline constexpr Color kSoilLight = Rgb(0xA5693F);
inline constexpr Color kGrass = Rgb(0x96B84A);
inline constexpr Color kGrassDark = Rgb(0x7FA843);
inline constexpr Color kGrassLight = Rgb(0xA8C355);
inline constexpr Color kLeaf = Rgb(0x5E9E45);
inline constexpr Color kCactus = Rgb(0x47995E);
inline constexpr Color kCactusLight = Rgb(0x62B36A);
inline constexpr Color kWater = Rgb(0x58C4D4);

// Rock.
inline constexpr Color kRock = Rgb(0xC87C58);
inline constexpr Color kRockLight = Rgb(0xDFA272);
// Not a plain Shade() of kRock: 0.83 would match red at 166 but give green 103 instead of 94.
inline constexpr Color kRockDark = Rgb(0xA65E4C);
inline constexpr Color kStone = Rgb(0xB5A39B);
inline constexpr Color kStoneLight = Rgb(0xD3C3B3);

// Wood, always darker than the ground, and its trim.
inline constexpr Color kWood = Rgb(0x9C5C32);
inline constexpr Color kWoodLight = Rgb(0xC98B4E);
inline constexpr Color kWoodDark = Rgb(0x693C26);
inline constexpr Color kWoodWarm = Rgb(0xB2713C);
inline constexpr Color kCream = Rgb(0xFFF3DA);
// DrawEyes() uses it for whites and glints. It is a touch warmer than pure white, with blue at
// 244.
inline constexpr Color kMilk = Rgb(0xFFFCF4);

// Paint and cloth.
inline constexpr Color kRed = Rgb(0xD8473A);
inline constexpr Color kRedDark = Rgb(0xB9382F);
inline constexpr Color kRedLight = Rgb(0xE8604A);
inline constexpr Color kTeal = Rgb(0x2DA19B);
// Leans to blue as it darkens: blue 138 passes green 136, while in kTeal green leads with 161 to
// 155.
inline constexpr Color kTealDark = Rgb(0x23888A);
inline constexpr Color kTealLight = Rgb(0x4BB8AA);
inline constexpr Color kBlue = Rgb(0x3C88D0);
inline constexpr Color kBlueDark = Rgb(0x3172B8);
inline constexpr Color kBlueLight = Rgb(0x58A0DE);
inline constexpr Color kDenim = Rgb(0x38599B);
inline constexpr Color kOrange = Rgb(0xF78425);
inline constexpr Color kOrangeDark = Rgb(0xDF6A1E);
inline constexpr Color kPink = Rgb(0xF7A5A2);
inline constexpr Color kPinkDark = Rgb(0xE67F8A);
inline constexpr Color kPlum = Rgb(0x8C55A3);

// Metal and the darks.
inline constexpr Color kGold = Rgb(0xFFC431);
inline constexpr Color kSteel = Rgb(0xCBD8E2);
inline constexpr Color kIron = Rgb(0x6B7083);
inline constexpr Color kCoal = Rgb(0x4A4050);
// A brown near black, with red at 58 and blue at 34; DrawEyes() wears it too.
inline constexpr Color kInk = Rgb(0x3A2622);

// Goods.
inline constexpr Color kHay = Rgb(0xF6CF55);
inline constexpr Color kHayDark = Rgb(0xE3AE38);
inline constexpr Color kBurlap = Rgb(0xE6C88E);
inline constexpr Color kMoney = Rgb(0x55B552);
inline constexpr Color kMoneyLight = Rgb(0xA9E08B);

// People.
inline constexpr Color kSkin = Rgb(0xFFCFA2);
inline constexpr Color kSkinTan = Rgb(0xE8AC7A);
inline constexpr Color kSkinDark = Rgb(0xC98758);

/// The same hue, darker below 1 and lighter above.
constexpr Color Shade(Color color, float brightness) {
    // Alpha is put back after the multiplication, so a colour at 0.5 stays at 0.5 whatever the
    // brightness.
    return (color * brightness).WithAlpha(color.a);
}

}  // namespace art
