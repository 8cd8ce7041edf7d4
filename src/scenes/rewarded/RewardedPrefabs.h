#pragma once

#include "scenes/ranch/Catalogue.h"

namespace scenes {

/// Offers on the ranch that a video or a ticket pays for.
///
/// `MoneySafes` is the ranch's line of money chests, one entry of `chests` for each, in the order in which they come:
/// `at` (on the ranch), the `key` and `level` that call it at once, at the latest `showsAfter` seconds of the advert
/// clock after the one before it went, how many it `stays`, and the `reward` it pays.
void AddRewardedPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
