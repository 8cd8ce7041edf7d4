/*
 * Switches a row between its three looks and sets which ways of paying respond. The row passes in
 * price and affordability, and SetDisabledForTutorial takes effect only at the next ShowOffer.
 */
#include "meta/upgrades/UpgradeButton.h"

#include "core/common/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace meta {

void UpgradeButton::ShowOffer(int price, bool canBuy, bool hasTicket) {
    ShowLook(_setup.upgradeableParent);
    const bool isOnSale = price >= 0 && !_disabledForTutorial;
    _setup.price->SetText(price < 0 ? "-" : PrettifyNumber(price));
    // Only the money button depends on the balance; a video or a ticket does not.
    _setup.buyButton->SetInteractable(isOnSale && canBuy);
    _setup.adButton->SetInteractable(isOnSale);
    _setup.ticketButton->SetInteractable(isOnSale);
    _setup.adButton->Object().SetActive(!hasTicket);
    _setup.ticketButton->Object().SetActive(hasTicket);
}

void UpgradeButton::ShowLook(const Handle<GameObject>& shown) {
    for (const Handle<GameObject>& look : {_setup.lockedParent, _setup.upgradeableParent, _setup.maxParent}) {
        look->SetActive(look == shown);
    }
}

}  // namespace meta
