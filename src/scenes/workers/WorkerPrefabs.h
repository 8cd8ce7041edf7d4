#pragma once

#include "scenes/ranch/Ranch.h"

namespace level {
class IConsumer;
}

namespace scenes {

/// The hired workers. Each idles at its entry's place, and all but the last are bought there (see `AddPurchase`).
///
///     Milkmaid, Barber, Butcher, Midwife   `yards`: ids
///     Plowman                              `fields`: ids
///     Harvester                            `factories`: ids of factories that take one and the same crop
///     NestKeeper                           `yard`: the id of a bird yard
///     BirdCatcher                          `yard`; `factories`: ids of factories that take its birds
///     Storekeeper                          `storage`: an id, with which he comes; `sources`: ids of what he empties
///     Porter                               `sources`: ids of piles he empties; `factories`: ids of what takes it
///     Miner                                `mine`: the mine's id; `piles`: the id of its ore piles
///
/// `type` picks other tuning than the trade's own, and `beginsStepOnBuy` names a waiting tutorial step.
void AddWorkerPrefabs(PrefabCatalogue& prefabs);

/// Keeps a worker's load for the zones of these things alone, whatever others lie on his way.
void ServeOnly(level::IConsumer& worker, std::vector<Handle<GameObject>> things, Ranch& ranch);

}  // namespace scenes
