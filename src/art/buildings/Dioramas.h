#pragma once

#include "art/Palette.h"
#include "engine/model/Model.h"

/// The diorama house on a ranch and what its dioramas stand on.
namespace art {

inline constexpr Vec2 kDioramaHouseSize{5.2f, 4.2f};
/// A gallery with a star over its open door, centred on its origin with its front towards -z. Marks "Entrance".
ModelRef DioramaHouse();
/// The round table that one diorama is built on, its top at `kDioramaStandTop`, with a curtain behind it.
inline constexpr float kDioramaStandTop = 0.9f;
inline constexpr float kDioramaStandRadius = 4.6f;
ModelRef DioramaStand(int variant);

inline constexpr Vec2 kDailyMissionsHouseSize{3.6f, 1.6f};
/// The sheriff's notice board of the day's missions, under a little roof with his star on top, centred on its origin
/// with its front towards -z.
ModelRef DailyMissionsHouse();

}  // namespace art
