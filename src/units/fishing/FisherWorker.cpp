/*
 * Signs the fisher in with the controller when he is enabled, then looks at the rod at random
 * intervals and reels a bite in. The free room in his storage decides both the icon and the answer
 * to whether he may go on.
 */
#include "units/fishing/FisherWorker.h"

#include "core/pops/Pops.h"
#include "level/piles/Warehouse.h"
#include "units/fishing/Fish.h"
#include "units/fishing/FishingController.h"

namespace units {
namespace {

constexpr float kFishFlight = 0.3f;

}  // namespace

bool FisherWorker::CanProceedFishing() const {
    return _setup.fishStorage->GetFreeCapacity() > 0;
}

void FisherWorker::OnEnabled() {
    _setup.fishIcon->SetActive(false);
    // Matches the icon just switched off, because ShowIcon acts only on a difference from this
    // flag.
    _fishIconDisplayed = false;
    _setup.controller->EnterFishingMode(*this);
}

void FisherWorker::OnFrame() {
    ShowIcon(!CanProceedFishing());
    // A bite is noticed only at the next look, up to one full wait after it began.
    if (Time::Now() < _nextUpdate) return;
    _nextUpdate = Time::Now() + _setup.thinkRate.GetRandom();
    if (GetRodState() == RodState::Thrown && IsFishBiting()) Reel();
}

void FisherWorker::ShowIcon(bool show) {
    if (show == _fishIconDisplayed) return;
    _fishIconDisplayed = show;
    GameObject& icon = *_setup.fishIcon;
    if (show) {
        icon.SetActive(true);
        DoPopUp(icon);
    } else {
        DoPopDown(icon, {.onPopped = [icon = _setup.fishIcon] { icon->SetActive(false); }});
    }
}

void FisherWorker::HandleCaughtFish(Fish& fish) {
    fish.Object().SetParent(nullptr);
    _setup.fishStorage->MoveToWarehouse(fish, kFishFlight);
}

Routine FisherWorker::ChangeFishingAnimator(bool /*fishingMode*/) {
    co_await NextFrame();
}

}  // namespace units
