#pragma once

#include "engine/base/NamedEnum.h"

namespace core {

// Saves hold these numbers.

NAMED_ENUM(AnimalType, Horse, Cow, Sheep, Buffalo, Pig, Donkey, Bear);

/// A newborn is carried to the nursery and grows there as a child; only a grown animal breeds or gives goods.
NAMED_ENUM(AnimalOldness, Born, Child, Middle);

}  // namespace core
