#pragma once

#include "art/Palette.h"
#include "engine/model/Model.h"

namespace art {

/// The rock of the mine's walls, greyer and more violet than the land's.
inline constexpr Color kMineRock = Rgb(0x8C6C78);
inline constexpr Color kMineRockLight = Rgb(0xB8939A);
inline constexpr Color kMineRockDark = Rgb(0x5E4554);
inline constexpr Color kCopperOre = Rgb(0xE0793C);
inline constexpr Color kIronOre = Rgb(0xAFBDCE);

/// One piece of a rock wall, about 1.6 wide and 1.5 high, its face towards -z, flecked with `metal`. Each `variant`
/// comes out a little differently.
engine::ModelRef RockWallPiece(Color metal, int variant);
/// A lump of a vein that never runs out, thick with crystals of `metal` on its face towards -z.
engine::ModelRef VeinPiece(Color metal, int variant);

/// The timber mouth of the mine, 7 wide inside and 3.4 high, facing -z, with a sign over it.
engine::ModelRef MinePortal();
/// The planks nailed across the mouth until the mine is bought. It falls about its foot, towards -z.
engine::ModelRef MineBoards();
/// A set of timbers that holds up the gallery's roof, as wide inside as the mouth.
engine::ModelRef GalleryFrame();
/// A torch on a bracket, for a post's face towards -z. Its part "Flame" is hidden until it is lit.
engine::ModelRef Torch();
/// The ore cart, 2.3 long along z on its four wheels, with the point "Load" on the floor of its tub.
engine::ModelRef MineCart();
/// Two metres of track along z, its rails 1.1 apart.
engine::ModelRef RailPiece();

}  // namespace art
