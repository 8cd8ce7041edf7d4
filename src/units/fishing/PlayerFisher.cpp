/*
 * Lets the player fish by touch and feel the bite as repeated haptics. Starting shows the
 * controller's canvas and resets the clock and the count; each landed fish then goes to the tank
 * and sends both figures to analytics.
 */
#include "units/fishing/PlayerFisher.h"

#include "core/analytics/Analytics.h"
#include "core/save/SaveFile.h"
#include "engine/input/Input.h"
#include "level/piles/Warehouse.h"
#include "level/player/Player.h"
#include "platform/Haptics.h"
#include "units/fishing/Fish.h"
#include "units/fishing/FishingController.h"

namespace units {

bool PlayerFisher::CanProceedFishing() const {
    const level::Warehouse* tank = Controller() ? Controller()->Tank() : nullptr;
    // The maximum is never drawn, so the largest catch is one less: with {1, 2} a single free
    // place is enough, with {1, 4} three are needed. Without a tank there is no limit.
    return !tank || tank->GetFreeCapacity() >= Settings().AmountByCatch.Max - 1;
}

void PlayerFisher::StartFishing() {
    Fisher::StartFishing();
    if (Controller()) Controller()->ShowCanvas(true);
    _startFishingTime = Time::Now();
    _caughtFishes = 0;
    const std::string index = SaveFile::Instance().UpdateAnalyticsCounterAndReturnValue("Index_fishing");
    Analytics::Design("Fishing", {{"Index_fishing", index}});
}

void PlayerFisher::HandleCaughtFish(Fish& fish) {
    if (Controller()) Controller()->AddFishToTank(fish);
    ++_caughtFishes;
    // Whole seconds since the start, rounded down: 59.9 is reported as 59.
    const auto seconds = static_cast<long long>(Time::Now() - _startFishingTime);
    Analytics::Design("Fishing",
                      {{"Amount_fish", std::to_string(_caughtFishes)}, {"Time_fishing", std::to_string(seconds)}});
}

void PlayerFisher::OnBeforeMoveToStartPoint(Action onReady) {
    _setup.player->DismountAndClearUp(std::move(onReady));
}

void PlayerFisher::OnAfterStopFishing() {
    _setup.player->ReturnToDefaultState();
}

void PlayerFisher::MoveToPoint(Vec3 position, Action onArrived) {
    _setup.player->MoveTo(position, std::move(onArrived));
}

void PlayerFisher::OnFrame() {
    if (!HasThrown()) return;
    if (GetRodState() == RodState::Thrown && Input::IsPointerDown()) Reel();
    // The rod state is read again because Reel may just have changed it, and the buzz belongs only
    // to a line still out.
    if (GetRodState() != RodState::Thrown || !IsFishBiting() || Time::Now() < _nextHaptic) return;
    Shared<platform::Haptics>().Play();
    _nextHaptic = Time::Now() + _setup.bitingHapticRate.GetRandom();
}

}  // namespace units
