#pragma once

#include "scenes/ranch/Catalogue.h"

namespace ads {
class LoadableConfig;
}

namespace scenes {

/// Spots on the ranch where a video or a ticket buys help: hands hired for a while, and piles of building material.
///
/// `Marketer` stands by the `market` and stocks its stalls once hired. He fetches what they need from the `storage`
/// barn (optional; he is then offered only once some good fills it far enough), from the output piles of the listed
/// `factories`, or off the ground where the goods grow, and takes what no stall wants to the `trash` can (optional).
///
/// `HayFeeder` is the hay hand, who carries hay from the hay `shed` to the `troughs` in turn once hired. He is offered
/// while one of them stands on the ranch. `CornFeeder` is the corn hand, who fills her stack with corn at `harvestAt`
/// and carries it to the `birdFeeders` and the `troughs` listed, in turn. `FishFeeder`, the fish hand, does the same
/// with fish from the `tank` of a fishing spot: she takes what it holds, and is given fresh fish there while it is
/// empty. Where the remote values ask for it, a `FeederOfferQuestSkipper` opens the ranch's feeder offer a `delay`
/// after the quests' step `key` reaches its `level`, and the hire finishes the quest `skip`, if one is named, while
/// it is the current one.
///
/// `Sheriff` waits at his post once enough of the ranch's `bandits` have been jailed, and once hired walks the
/// `patrol` points round and round, lassoes whoever runs off with loot and hands him on to the `prison`.
///
/// `ConstructionPiles` stand by the `town`'s building under construction, one for each of the `goods` listed: a
/// while after the ranch's first visit (`firstShow` seconds of the advert clock), at most once a stage and then only
/// after a `cooldown`, a pile offers for a video what the stage still needs of its material, up to `maxResources`.
void AddWorkerSpotPrefabs(PrefabCatalogue& prefabs);
void AddConstructionPilePrefabs(PrefabCatalogue& prefabs);

/// What the loader retunes from the remote values; the piles' are read from the campaign's ranches on first use.
std::vector<ads::LoadableConfig*> WorkerSpotLoadables();
std::vector<ads::LoadableConfig*> ConstructionPileLoadables();

}  // namespace scenes
