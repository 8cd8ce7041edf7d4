#pragma once

#include "core/Game.h"

namespace animals {
class AnimalsManager;
class BaseAnimal;
}  // namespace animals

namespace level {
class FactoryTake;
}

namespace units {

/// What the bandits of one wave share.
struct Raid {
    Bounds exit;
    /// What may be robbed. Each thief shuffles the list he picks from.
    std::vector<Handle<level::FactoryTake>> resourceContainers;
    std::vector<Handle<animals::AnimalsManager>> animalsManagers;
    /// Those that one of them is already after.
    OrderedSet<Handle<animals::BaseAnimal>> busyAnimals;
};

}  // namespace units
