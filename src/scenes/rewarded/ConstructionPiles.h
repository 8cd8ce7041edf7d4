#pragma once

#include "scenes/ranch/Catalogue.h"

namespace ads {
class LoadableConfig;
}

namespace scenes {

/// `ConstructionPiles` stand by the `town`'s building under construction, one for each of the `goods` listed: a
/// while after the ranch's first visit (`firstShow` seconds of the advert clock), at most once a stage and then only
/// after a `cooldown`, a pile offers for a video what the stage still needs of its material, up to `maxResources`.
void AddConstructionPilePrefabs(PrefabCatalogue& prefabs);
/// What the loader retunes from the remote values, read from the campaign's ranches on first use.
std::vector<ads::LoadableConfig*> ConstructionPileLoadables();

}  // namespace scenes
