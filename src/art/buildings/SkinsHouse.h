#pragma once

#include "engine/model/Model.h"

namespace art {

using namespace engine;

/// The main house on the ranch, in whose wide doorway the skins room is seen. Its front faces -z; the doorway is
/// `kSkinsDoorway` wide and high at the middle of the front, and the house covers `kMainHouseSize`.
inline constexpr Vec2 kMainHouseSize{6.8f, 4.6f};
inline constexpr Vec2 kSkinsDoorway{1.5f, 2.1f};
/// The porch's depth before the front.
inline constexpr float kMainHousePorch = 1.4f;
ModelRef MainHouse();
/// One leaf of its doors, hinged at x = 0 and reaching towards +x; the right one is mirrored.
ModelRef MainHouseDoor();

/// The room of the skins house: a stage set open at its front (-z), `kSkinsRoomSize` across, with the display
/// stand at its middle.
inline constexpr Vec2 kSkinsRoomSize{13, 10};
ModelRef SkinsRoom();
/// The round stand that the hero shows himself on.
ModelRef DisplayStand();

/// The house's decorations that the shop sells: a dressing screen, a dressing table, an upright piano and a laid table.
ModelRef DressRoom();
ModelRef BeautyTable();
ModelRef Piano();
ModelRef TeaTable();

}  // namespace art
