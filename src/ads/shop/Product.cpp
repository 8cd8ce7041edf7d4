/*
 * Takes a card from unbound to bound to sold. OnCreated locks the button until BindProduct finds
 * the product in the store's list; after that a tap is reported and the store is asked to sell.
 * Nothing is granted on that path: GiveReward is called by the purchase ledger once it has a
 * record of the purchase. The no-ads card extends both binding and granting to bring its ticket
 * count up to date.
 */
#include "ads/shop/Product.h"

#include "ads/rewards/RewardController.h"
#include "core/analytics/Analytics.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/skins/WearSkins.h"

namespace ads {

// False while the card is unbound, since the type is known only from the store's product.
bool Product::IsNonConsumable() const {
    return _storeProduct && _storeProduct->type != platform::StoreProductType::Consumable;
}

void Product::InitiatePurchase() {
    if (IsBound()) Shared<platform::Store>().Purchase(CurrentStoreProductId());
}

void Product::BindProduct() {
    const platform::StoreProduct* found = Shared<platform::Store>().FindProduct(CurrentStoreProductId());
    if (!found) return;
    _storeProduct = *found;
    _setup.price->SetText(found->priceText);
    _setup.price->Object().SetActive(true);
    if (_setup.unavailable) _setup.unavailable->SetActive(false);
    _setup.button->SetInteractable(true);
    // A non-consumable that the store already counts as bought has nothing left to sell.
    if (IsNonConsumable() && found->isPurchaseActive) HideCard();
}

void Product::GiveReward(bool fromRestore) {
    // Without a controller this returns and grants nothing, and the caller is not told, so the
    // ledger makes sure there is one before it marks a record as granted.
    const Handle<RewardController> controller = Shared<RewardControllerRefSO>().Instance();
    if (!controller) return;
    std::vector<const meta::BaseSkinData*> skins;
    for (const Reward* reward : _setup.rewards) {
        if (fromRestore && reward->Consumable) continue;
        controller->GiveReward(*reward, ItemFlowReason::InAppPurchase);
        if (const auto* granted = dynamic_cast<const ISkinReward*>(reward)) {
            for (const meta::BaseSkinData* skin : granted->Skins()) skins.push_back(skin);
        }
    }
    // What the player has just paid for he wants to see; what a restore brings back stays in the wardrobe.
    if (!fromRestore) meta::WearSkins(skins);
    if (IsNonConsumable()) HideCard();
}

void Product::HideCard() {
    if (_setup.card) _setup.card->SetActive(false);
}

void Product::OnCreated() {
    _setup.button->SetInteractable(false);
    _setup.price->Object().SetActive(false);
    if (_setup.unavailable) _setup.unavailable->SetActive(true);
    _setup.button->OnClick.Subscribe(this, &Product::OnClick);
}

void Product::OnClick() {
    SaveFile& save = SaveFile::Instance();
    Analytics::Design("Shop_IAPs_daily", {{"Quest_name", save.quest()},
                                          {"Quest_index", std::to_string(save.questIndex())},
                                          {"Tap_on_product ", CurrentStoreProductId()}});
    InitiatePurchase();
}

void NoAdsProduct::BindProduct() {
    Product::BindProduct();
    if (!IsBound()) return;
    SetTicketsAmount();
    if (SaveFile::Instance().InAppsSaveData.NoAdsBought) HideCard();
}

void NoAdsProduct::GiveReward(bool fromRestore) {
    // Comes before the base grants, so that the tickets handed out follow the configuration of
    // this moment and not that of the last binding.
    SetTicketsAmount();
    Product::GiveReward(fromRestore);
}

void NoAdsProduct::SetTicketsAmount() {
    const int amount = Ruvel::InappAdsFreeTicketsGet();
    for (Reward* reward : Rewards()) {
        if (auto* tickets = dynamic_cast<IRvTicketsReward*>(reward)) tickets->SetAmount(amount);
    }
    if (_ticketsAmount) _ticketsAmount->SetText("×" + std::to_string(amount));
}

}  // namespace ads
