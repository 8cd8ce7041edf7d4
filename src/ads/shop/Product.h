#pragma once

#include "ads/rewards/Rewards.h"
#include "core/references/BaseRefSO.h"
#include "engine/base/NamedEnum.h"
#include "platform/Store.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ads {

/// What kind of thing a product is, as purchase reports name it.
NAMED_ENUM(ProductCategory, Other, Pack, Currency, Skin, NoAds);

/// A card that sells one of the store's products: in the shop's list or in an offer. Until the store has listed its
/// product it says that the store is unavailable and cannot be pressed. Its rewards are granted by the purchase ledger,
/// which hands each purchase to one card of its product, once.
class Product : public Component {
public:
    struct Setup {
        Handle<Button> button;
        std::string androidProductId;
        std::string appleProductId;
        ProductCategory category = ProductCategory::Other;
        Handle<Text> price;
        std::vector<Reward*> rewards;    ///< The shop's catalogue keeps them.
        Handle<GameObject> card;         ///< What goes once a non-consumable is owned.
        Handle<GameObject> unavailable;  ///< Shown while it is not bound.
    };

    explicit Product(Setup setup) : _setup(std::move(setup)) {}

    /// The id that the game uses on every platform.
    const std::string& CurrentStoreProductId() const { return _setup.androidProductId; }
    /// As the store writes it; empty until bound.
    std::string Price() const { return _storeProduct ? _storeProduct->priceText : ""; }
    const std::vector<Reward*>& Rewards() const { return _setup.rewards; }
    ProductCategory Category() const { return _setup.category; }
    bool IsBound() const { return _storeProduct.has_value(); }
    bool IsNonConsumable() const;

    /// Asks the store to sell it.
    void InitiatePurchase();
    /// Takes its product from the store's list; nothing changes while the store does not sell it.
    virtual void BindProduct();
    /// Grants its rewards, all but the consumable ones after a restore, and puts on the skins of a purchase.
    virtual void GiveReward(bool fromRestore);

    Event<> Purchased;
    Event<> Restored;

protected:
    void OnCreated() override;
    void HideCard();

private:
    void OnClick();

    Setup _setup;
    std::optional<platform::StoreProduct> _storeProduct;
};

/// The card of no-ads, which comes with tickets: as many as remote configuration says.
class NoAdsProduct final : public Product {
public:
    struct Setup {
        Product::Setup base;
        Handle<Text> ticketsAmount;
    };

    explicit NoAdsProduct(Setup setup) : Product(std::move(setup.base)), _ticketsAmount(setup.ticketsAmount) {}

    void BindProduct() override;
    void GiveReward(bool fromRestore) override;

private:
    void SetTicketsAmount();

    Handle<Text> _ticketsAmount;
};

}  // namespace ads
