/*
 * Keeps the plate switched off until the upgrades menu is unlocked, then ties the two together:
 * stepping on it shows the menu and hides the ad banner, stepping off hides the menu.
 * UpgradeUI::OnHidden asks for the banner again.
 */
#include "meta/upgrades/HeroUpgradePlate.h"

#include "ads/service/AdsService.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "level/plates/ActivationPlate.h"
#include "meta/upgrades/UpgradeUI.h"
#include "progression/quests/QuestTargets.h"

namespace meta {
namespace {

UpgradeUI& Menu() {
    return *Shared<UpgradeUIRefSO>().Instance();
}

}  // namespace

void HeroUpgradePlate::OnCreated() {
    _setup.activationPlate->OnActivated.Subscribe(this, &HeroUpgradePlate::OnActivated);
    _setup.activationPlate->OnLeaved.Subscribe(this, [] { Menu().Hide(); });
    _setup.activationPlate->Object().SetActive(false);
    Shared<ProgressEvent>().Subscribe(this, &HeroUpgradePlate::AppearIfUnlocked);
    for (const std::string& key : _setup.upgrades) {
        Shared<progression::QuestTargets>().SetTargetTransformByCondition(Object(), key);
    }
}

void HeroUpgradePlate::AppearIfUnlocked() {
    GameObject& plate = _setup.activationPlate->Object();
    // Runs on each progress event, so the active check keeps a plate that is already out from
    // popping up again.
    if (plate.IsActiveSelf() || !Menu().IsUnlocked()) return;
    plate.SetActive(true);
    DoPopUp(plate);
}

void HeroUpgradePlate::OnActivated() {
    Menu().Show();
    ads::AdsService::HideBanner();
}

}  // namespace meta
