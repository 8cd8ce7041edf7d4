#pragma once

#include "core/Game.h"

namespace level {

class BackpackController;

/// Whoever carries a stack: the player, a worker, a customer, a bandit. Zones and piles know carriers only as this,
/// and find it on the object of the carrier's collider.
class IConsumer {
public:
    virtual ~IConsumer() = default;
    virtual BackpackController& Backpack() const = 0;
};

}  // namespace level
