#pragma once

#include "scenes/ranch/Ranch.h"

namespace core {
enum class ResourceType : int;
}

namespace scenes {

/// The bird yard, of turkeys or, where an entry says `bird: Snake`, of snakes; its nests and incubators say the same.
/// Keys in brackets may be left out.
///
///     BirdNest        a purchase; `duration` (a range of seconds), [`progressOnBird`, and those of `AddPileReports`]
///     BirdIncubator   a purchase; `duration`, [`progressOnEgg`]
///     BirdNursery     the chicks' pen with their feeder; `after` (the key with which it appears), `food`, `lasts`
///                     (seconds), [`index` (under which the feeder's food is saved with the troughs'),
///                     `progressOnFill`]
///     BirdYard        `after`, or a purchase's keys; `size`, `nests`, `incubators` and `nursery` (ids), `maxBirds`
///                     (by the number of nests), [`openings`, `progressOnCatch`]. The middle of its front fence is at
///                     the entry's place.
void AddBirdPrefabs(PrefabCatalogue& prefabs);

ResourceType EggOf(ResourceType bird);

}  // namespace scenes
