#pragma once

#include "scenes/ranch/Catalogue.h"

namespace scenes {

/// Offers on the ranch that a video or a ticket pays for.
///
/// `MoneySafes` is the ranch's line of money chests, one entry of `chests` for each, in the order in which they come:
/// `at` (on the ranch), the `key` and `level` that call it at once, at the latest `showsAfter` seconds of the advert
/// clock after the one before it went, how many it `stays`, and the `reward` it pays.
///
/// `GoldenBoots` are the ranch's pairs of golden boots, one entry of `pickups` for each: `at`, and its `appearances`,
/// each [seconds of the advert clock before it shows, seconds it stays]; the first delay is counted from the ranch's
/// first start, the last pair of numbers repeats. The thing may give how many seconds of play the boots last (`lasts`,
/// 180), in which the hero runs twice as fast.
void AddRewardedPrefabs(PrefabCatalogue& prefabs);

}  // namespace scenes
