/*
 * Finds the player's fisher, lets the plate activate only while he can fish, and on activation
 * hides the banner and hands him to the controller.
 */
#include "units/fishing/FishingEnterPlate.h"

#include "ads/service/AdsService.h"
#include "level/plates/ActivationPlate.h"
#include "level/player/Player.h"
#include "units/fishing/FishingController.h"

namespace units {

void FishingEnterPlate::OnCreated() {
    _setup.activationPlate->OnActivated.Subscribe(this, &FishingEnterPlate::OnActivated);
}

void FishingEnterPlate::OnFrame() {
    // The player may not be there yet, so the search repeats each frame until a Fisher is found;
    // before that OnActivated does nothing.
    if (!_playerFisher) {
        const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object();
        if (!player) return;
        _playerFisher = player->Find<Fisher>();
        if (!_playerFisher) return;
    }
    _setup.activationPlate->CanActivate = _playerFisher->CanFish();
}

void FishingEnterPlate::OnActivated() {
    if (!_playerFisher || !_setup.fishingController) return;
    ads::AdsService::HideBanner();
    _setup.fishingController->EnterFishingMode(*_playerFisher);
}

void FishingEnterPlate::OnExit() {
    _setup.activationPlate->OnExit();
}

}  // namespace units
