/*
 * Holds the colours a landscape is drawn in and picks them by climate. The defaults of LandPalette
 * are themselves the Scrub landscape, so an empty palette is a complete one. PaletteOf names all
 * the fields for every other climate and can run at compile time. The drawing code mixes these
 * colours with one another, so changing one also shifts the shades made from it.
 */
#pragma once

#include "art/Palette.h"
#include "engine/base/NamedEnum.h"

namespace art {

/// Warm sand under red mesas; orange-red desert; green-gold grassland; pale sage basin under grey-violet rock; green
/// coastal grass on pale sand, with poppies and blue water under sandstone hills; tawny high grassland under
/// blue-grey mountains, with pines.
NAMED_ENUM(Climate, Scrub, Desert, Prairie, Basin, Coast, Highland);

/// The colours of one landscape. Lighter and darker shades are derived from them.
struct LandPalette {
    // Also blended into the rims of lawns and paths and into the tops of cliffs, so that they
    // settle into the land around them.
    Color ground = kSand;
    // Also the banks of ponds and creeks. Halfway between this and `ground` lies the colour of
    // path rims, ruts and hoof prints, so the two have to differ for those to show.
    Color path = kPath;
    Color dirt = kDirt;
    Color grass = kGrass;
    // Hills mix up to 45 percent of this into `grass`, by a random amount for each hill.
    Color dryGrass = Rgb(0xB9A945);
    Color leaf = kLeaf;
    Color blossom = kPinkDark;
    // The three rock shades are stacked as bands in a cliff, with the dark one at the foot, and
    // need enough contrast to be told apart.
    Color rock = kRock;
    Color rockLight = kRockLight;
    Color rockDark = kRockDark;
    // The deep middle. Shallows are derived from it by mixing in a pale green.
    Color water = kWater;
};

constexpr LandPalette PaletteOf(Climate climate) {
    if (climate == Climate::Desert) {
        // Designated initialisers have to keep the order in which the fields are declared. A field
        // left out would silently take its Scrub colour.
        return {.ground = Rgb(0xE09A5E),
                .path = Rgb(0xF2C896),
                .dirt = Rgb(0xC47C4C),
                .grass = Rgb(0xA5B258),
                .dryGrass = Rgb(0xC9B060),
                .leaf = Rgb(0x6F9C58),
                .blossom = kGold,
                .rock = Rgb(0xC4603F),
                .rockLight = Rgb(0xE8A070),
                .rockDark = Rgb(0x94443E),
                .water = Rgb(0x3FC0C4)};
    }
    if (climate == Climate::Prairie) {
        return {.ground = Rgb(0xBFBE5C),
                .path = Rgb(0xEAD29A),
                .dirt = Rgb(0xBE9258),
                .grass = Rgb(0x84B44C),
                .dryGrass = Rgb(0xE0C456),
                .leaf = Rgb(0x4F9848),
                .blossom = Rgb(0xC9A0FF),
                .rock = kStone,
                .rockLight = kStoneLight,
                .rockDark = Rgb(0x8E8088),
                .water = Rgb(0x52B4DC)};
    }
    if (climate == Climate::Basin) {
        return {.ground = Rgb(0xDDB98A),
                .path = Rgb(0xF0DCB0),
                .dirt = Rgb(0xB98E68),
                .grass = Rgb(0x9DB06A),
                .dryGrass = Rgb(0xC8B676),
                .leaf = Rgb(0x7C9A70),
                .blossom = Rgb(0xE9C94E),
                .rock = Rgb(0x9C7682),
                .rockLight = Rgb(0xCCA6A4),
                .rockDark = Rgb(0x6C4F5E),
                .water = Rgb(0x58B2CC)};
    }
    if (climate == Climate::Coast) {
        return {.ground = Rgb(0xE4C893),
                .path = Rgb(0xF4E4BC),
                .dirt = Rgb(0xC49A6C),
                .grass = Rgb(0x86B552),
                .dryGrass = Rgb(0xB8B864),
                .leaf = Rgb(0x4F8E52),
                .blossom = Rgb(0xF08A2C),
                .rock = Rgb(0xB08C6C),
                .rockLight = Rgb(0xD8BE98),
                .rockDark = Rgb(0x7E6454),
                .water = Rgb(0x3C9ED2)};
    }
    if (climate == Climate::Highland) {
        return {.ground = Rgb(0xC8AE6A),
                .path = Rgb(0xEAD8A8),
                .dirt = Rgb(0xA87E52),
                .grass = Rgb(0x9CAE4E),
                .dryGrass = Rgb(0xC4A452),
                .leaf = Rgb(0x4C7A4E),
                .blossom = Rgb(0xE8D04C),
                .rock = Rgb(0x8A8E9A),
                .rockLight = Rgb(0xB8BCC4),
                .rockDark = Rgb(0x5C6070),
                .water = Rgb(0x4AA4D0)};
    }
    // Scrub, and any value not handled above, gets the defaults.
    return {};
}

}  // namespace art
