#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace platform {

enum class StoreProductType { Consumable, NonConsumable, Subscription, UnknownManaged };

/// A product as the store lists it.
struct StoreProduct {
    std::string id;
    std::string sku;
    StoreProductType type = StoreProductType::Consumable;
    std::string priceText;  ///< As the player's store writes it, with its currency.
    float price = 0;
    std::string currencyCode;
    bool isPurchaseActive = false;  ///< A non-consumable that the player owns.
    bool isSubscribed = false;      ///< For a subscription.

    bool IsActive() const { return type == StoreProductType::Subscription ? isSubscribed : isPurchaseActive; }
};

/// One purchase that the store has taken payment for.
struct StorePurchase {
    std::string productId;
    std::string transactionId;  ///< Never the same for two purchases.
    /// What the backend checks before anything is granted. It proves a payment, so it is never logged, saved or shown.
    std::string receipt;
};

/// The publisher's store: its catalogue, purchases and restores. Events arrive on the main thread. A purchase stays
/// the store's business until `FinishTransaction`: one that was paid but not finished comes back as a success when the
/// store starts again.
class Store {
public:
    virtual ~Store() = default;

    virtual bool IsInitialized() const = 0;
    /// Looks the products up; `onProductsRetrieved` follows, and again whenever the list changes.
    virtual void Initialize() = 0;
    engine::Event<> onProductsRetrieved;
    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// None for an id that it does not sell.
    const StoreProduct* FindProduct(const std::string& id) const;

    /// Asks the player to buy it, over a full-screen loading indicator. One of the two events follows.
    virtual void Purchase(const std::string& productId) = 0;
    engine::Event<const StorePurchase&> onPurchaseSucceeded;
    engine::Event<const std::string&> onPurchaseFailed;  ///< The product's id.
    /// Lists the non-consumables and subscriptions that the player owns, on this device or another.
    virtual void RestorePurchases() = 0;
    engine::Event<const std::vector<StoreProduct>&> onPurchasesRestored;

    /// Asks whether the purchase was really paid for, as the backend would before it is granted; answers once.
    virtual void Verify(const StorePurchase& purchase, std::function<void(bool isGenuine)> answer) = 0;
    /// The purchase has been granted and saved: the store forgets it.
    virtual void FinishTransaction(const StorePurchase& purchase) = 0;
    /// Whether a purchase costs the player money, and so is a sale to report.
    virtual bool ChargesMoney() const = 0;
};

}  // namespace platform
