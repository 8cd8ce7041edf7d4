#pragma once

#include "ads/shop/Product.h"
#include "core/save/PlayerRecords.h"

namespace ads {

/// The book of every purchase: it grants each one exactly once, by its product and transaction, whatever cards there
/// are. A verified purchase is written into the save before the store is told that it is done, and is granted at once
/// through a bound card of its product, or else as soon as one is bound, also in a later session. A restore grants each
/// owned non-consumable once, and never one that was bought. Reached as `Shared<PurchaseLedger>()`; it listens to the
/// store for the whole process.
class PurchaseLedger final : public Tracked {
public:
    PurchaseLedger();

    /// A card has been bound to its product: whatever waits for that product is granted through it.
    void OnBound(Product& card);

private:
    void OnSucceeded(const platform::StorePurchase& purchase);
    void OnVerified(const platform::StorePurchase& purchase, bool isGenuine);
    void OnRestored(const std::vector<platform::StoreProduct>& owned);

    /// The first live, bound card of that product, while there is a ranch to grant on.
    Product* CardFor(const std::string& productId);
    void Grant(Product& card, PurchaseRecord& record);
    static bool IsRestore(const PurchaseRecord& record);

    std::vector<Handle<Product>> _cards;
    std::vector<std::string> _verifying;  ///< Transactions asked about and not yet answered.
};

}  // namespace ads
