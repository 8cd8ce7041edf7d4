/*
 * Keeps the active building supplied by queuing at most one errand per call. Material already on
 * the hero's stack goes to the building first; otherwise he fetches it from the train, and a later
 * call can queue the delivery.
 */
#include "economy/town/Building.h"
#include "economy/town/BuildingsManager.h"
#include "economy/town/Train.h"
#include "level/carrying/BackpackController.h"
#include "level/player/Player.h"
#include "playtest/Chores.h"

namespace tools {
namespace {

constexpr float kLongestHandling = 15;

}  // namespace

void BuildTown(const Survey& ranch, Errands& errands) {
    const economy::BuildingsManager* town = ranch.First<economy::BuildingsManager>();
    const Handle<economy::Building> building = town ? town->ActiveBuilding() : nullptr;
    if (!building || !building->CanAdd()) return;

    const core::ResourceType material = building->Type();
    // Captured by value, because the errand keeps this check after the function has returned.
    const auto carries = [=] { return Stack().CanTake(material); };
    if (carries()) {
        errands.push_back({.name = "build the " + building->Name(),
                           .place = building->Object().Parent()->Child("Building spot"),
                           .isDone = [=] { return !carries(); },
                           .patience = kLongestHandling});
        return;
    }
    const Handle<economy::Train> train = ranch.First<economy::Train>();
    if (!train || train->GetAmountInWarehouse(material) == 0) return;
    // Loading ends at whichever comes first, an empty warehouse or a full stack. If the stack
    // fills with 20 units still aboard, the errand is done and those 20 wait for another trip.
    const auto isLoaded = [=] { return !train->GetAmountInWarehouse(material) || !Stack().CanAdd(material); };
    errands.push_back({.name = "unload the train",
                       .place = Hero().Object().SceneRoot().Child(NameOf(material) + " spot"),
                       .isDone = isLoaded,
                       .patience = kLongestHandling});
}

}  // namespace tools
