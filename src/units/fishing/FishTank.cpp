/*
 * Lets the base class hand out fish only while no player is fishing at the spot.
 */
#include "units/fishing/FishTank.h"

#include "units/fishing/FishingController.h"

namespace units {

void FishTank::Move(ConsumerData& data) {
    if (_controller && _controller->IsPlayerFishing()) return;
    FactoryTake::Move(data);
}

}  // namespace units
