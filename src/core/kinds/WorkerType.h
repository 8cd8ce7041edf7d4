#pragma once

#include "engine/base/NamedEnum.h"

namespace core {

/// The kinds of hired worker, and of their upgrades.
NAMED_ENUM(WorkerType, Butcher, Milkmaid, Birth, Plow, Harvester, Market, BirdNest, BirdFactory, Mine, Storage, Amulet);

}  // namespace core
