#include "animals/feeders/Feeder.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "level/carrying/BackpackController.h"
#include "level/piles/Warehouse.h"
#include "level/zones/FactoryZones.h"
#include "playtest/Chores.h"
#include "units/fishing/FishingController.h"
#include "units/fishing/FishingEnterPlate.h"
#include "units/fishing/PlayerFisher.h"

namespace tools {
namespace {

constexpr float kWaitForStay = 20;
constexpr float kWaitForBite = 20;
constexpr float kWaitForButton = 20;  ///< Exit comes after the lesson's catch, or after a while without a bite.
/// Between the bite and his touch: soon enough for the fish, and not so soon that it is reeled too early.
constexpr float kReaction = 0.45f;
constexpr int kFishAtAStay = 10;

units::PlayerFisher* TheFisher() {
    return Shared<Scenes>().Find<units::PlayerFisher>();
}

void Fish(Hands& hands, Handle<units::FishingController> spot) {
    if (!hands.WaitUntil([&] { return spot && spot->IsPlayerFishing(); }, kWaitForStay)) return;
    units::PlayerFisher* fisher = TheFisher();
    if (!fisher) return;
    for (int bite = 0; bite < kFishAtAStay && spot->Tank()->GetFreeCapacity() > 0; ++bite) {
        if (!hands.WaitUntil([&] { return fisher->IsFishBiting(); }, kWaitForBite)) break;
        hands.Wait(kReaction);
        hands.Tap(Input::ScreenSize() / 2.f);
        hands.WaitUntil([&] { return !fisher->IsFishBiting(); }, kWaitForBite);
    }
    hands.Tap(spot->ExitButton(), kWaitForButton);
    hands.WaitUntil([&] { return !spot->IsPlayerFishing(); }, kWaitForStay);
}

/// The arrows lead to where fish go, and he has none: there is none to be had but from the water.
bool ArrowsWantFish(const Survey& ranch) {
    if (Stack().CanTake(core::ResourceType::Fish)) return false;
    for (const level::FactoryDrop* zone : ranch.All<level::FactoryDrop>()) {
        if (zone->Type() == core::ResourceType::Fish && ranch.guidance.PointsAt(zone->Object())) return true;
    }
    for (const animals::Feeder* trough : ranch.All<animals::Feeder>()) {
        if (trough->ResourceType() == core::ResourceType::Fish && ranch.guidance.PointsAt(trough->Object()))
            return true;
    }
    return false;
}

units::FishingController* SpotFishedAt() {
    for (units::FishingController* spot : Shared<Scenes>().FindAll<units::FishingController>()) {
        if (spot->IsPlayerFishing()) return spot;
    }
    return nullptr;
}

}  // namespace

bool IsFishing() {
    return SpotFishedAt() != nullptr;
}

void FishOn(Hands& hands) {
    if (units::FishingController* spot = SpotFishedAt()) Fish(hands, *spot);
}

void GoFishing(const Survey& ranch, Errands& errands) {
    for (units::FishingEnterPlate* plate : ranch.All<units::FishingEnterPlate>()) {
        const Handle<units::FishingController> spot = plate->Controller();
        if (!spot || !spot->Tank() || spot->Tank()->GetFreeCapacity() == 0) continue;
        const std::vector<std::string>& keys = spot->CatchProgress();
        // Also when the arrows lead to the spot, as they do for fish to be delivered while the tank is empty and the
        // hired fishermen's catch goes elsewhere.
        const bool isAsked =
            std::ranges::find(keys, ranch.guidance.key) != keys.end() || ranch.guidance.LeadsTo(plate->Object());
        if (!isAsked && !ArrowsWantFish(ranch)) continue;
        errands.push_back({.name = "fish at " + plate->Object().Path(),
                           .place = plate->Object(),
                           .isDone = [spot] { return !spot || spot->Tank()->GetFreeCapacity() == 0; },
                           .patience = 3,
                           .act = [spot](Hands& hands) { Fish(hands, spot); }});
    }
}

}  // namespace tools
