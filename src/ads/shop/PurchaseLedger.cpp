/*
 * Turns what the store delivers into records in the save, and records into rewards. A purchase is
 * verified, recorded, granted if a card is ready, saved, and then finished with the store, in that
 * order. A record that finds no card keeps Granted false until OnBound meets a card of its
 * product. Restores skip verification and share one fixed transaction id, which is how Grant later
 * tells them from purchases.
 */
#include "ads/shop/PurchaseLedger.h"

#include <algorithm>

#include <fmt/format.h>

#include "ads/rewards/RewardController.h"
#include "core/save/SaveFile.h"
#include "engine/base/Log.h"
#include "platform/AnalyticsServices.h"

namespace ads {
namespace {

constexpr std::string_view kRestored = "restore";

std::vector<PurchaseRecord>& Records() {
    return SaveFile::Instance().InAppsSaveData.Purchases;
}

PurchaseRecord* FindTransaction(const std::string& transactionId) {
    const auto found = std::ranges::find(Records(), transactionId, &PurchaseRecord::TransactionId);
    return found == Records().end() ? nullptr : &*found;
}

// Looks for a record of the product whether or not it is granted yet, so a purchase still waiting
// for its card also keeps a restore from adding a second one.
bool WasEverGranted(const std::string& productId) {
    return std::ranges::find(Records(), productId, &PurchaseRecord::ProductId) != Records().end();
}

/// A sale, as the analytics of revenue want it; a store that charges nothing has none to report.
void ReportSale(const Product& card) {
    platform::Store& store = Shared<platform::Store>();
    const platform::StoreProduct* product = store.FindProduct(card.CurrentStoreProductId());
    if (!store.ChargesMoney() || !product) return;
    Shared<platform::CustomAnalytics>().CustomEvent("in_app_purchase", {{"store", "Google Play Store"},
                                                                        {"currency", product->currencyCode},
                                                                        {"price", fmt::format("{}", product->price)},
                                                                        {"product", product->id},
                                                                        {"category", NameOf(card.Category())}});
}

}  // namespace

PurchaseLedger::PurchaseLedger() {
    platform::Store& store = Shared<platform::Store>();
    store.onPurchaseSucceeded.Subscribe(this, &PurchaseLedger::OnSucceeded);
    store.onPurchasesRestored.Subscribe(this, &PurchaseLedger::OnRestored);
}

// Called again after each new product list, so a known card is not added twice and granted records
// are passed over. Two waiting records of one product are both granted here, followed by a single
// save.
void PurchaseLedger::OnBound(Product& card) {
    if (!card.IsBound()) return;
    std::erase_if(_cards, [](const Handle<Product>& each) { return !each; });
    if (std::ranges::find(_cards, Handle<Product>(card)) == _cards.end()) _cards.emplace_back(card);
    // Without a controller the rewards would go nowhere while the record was marked granted, so
    // the records are left waiting.
    if (!Shared<RewardControllerRefSO>().Instance()) return;

    bool granted = false;
    for (PurchaseRecord& record : Records()) {
        if (record.Granted || record.ProductId != card.CurrentStoreProductId()) continue;
        Grant(card, record);
        granted = true;
    }
    if (granted) SaveFile::Instance().SaveToDefaultPath();
}

void PurchaseLedger::OnSucceeded(const platform::StorePurchase& purchase) {
    // The store delivers again what it was not told was done; what the save already holds is done.
    if (FindTransaction(purchase.transactionId)) {
        Shared<platform::Store>().FinishTransaction(purchase);
        return;
    }
    // A transaction delivered again while its check is still running must not start a second
    // check.
    if (std::ranges::find(_verifying, purchase.transactionId) != _verifying.end()) return;
    _verifying.push_back(purchase.transactionId);
    // The purchase is captured by value, because the answer may come after the caller's reference
    // has gone.
    Shared<platform::Store>().Verify(purchase, [this, purchase](bool isGenuine) { OnVerified(purchase, isGenuine); });
}

void PurchaseLedger::OnVerified(const platform::StorePurchase& purchase, bool isGenuine) {
    // Dropped whatever the answer, so that a purchase that failed its check can be checked again
    // if it is delivered again.
    std::erase(_verifying, purchase.transactionId);
    if (!isGenuine) {
        Log(LogLevel::Warning, "A purchase of " + purchase.productId + " was not verified and is not granted");
        return;
    }
    if (FindTransaction(purchase.transactionId)) return;

    Records().push_back({.ProductId = purchase.productId, .TransactionId = purchase.transactionId});
    // Granting before the save puts the record, its Granted flag and the rewards into the same
    // write.
    if (Product* card = CardFor(purchase.productId)) Grant(*card, Records().back());
    // Only once it is on the disk may the store forget it.
    if (SaveFile::Instance().SaveToDefaultPath()) Shared<platform::Store>().FinishTransaction(purchase);
}

void PurchaseLedger::OnRestored(const std::vector<platform::StoreProduct>& owned) {
    bool changed = false;
    for (const platform::StoreProduct& product : owned) {
        // Consumables are used up and may be bought many times, so owning one proves nothing that
        // should be given back.
        if (product.type == platform::StoreProductType::Consumable || !product.IsActive()) continue;
        if (WasEverGranted(product.id)) continue;
        Records().push_back({.ProductId = product.id, .TransactionId = std::string(kRestored)});
        if (Product* card = CardFor(product.id)) Grant(*card, Records().back());
        changed = true;
    }
    if (changed) SaveFile::Instance().SaveToDefaultPath();
}

Product* PurchaseLedger::CardFor(const std::string& productId) {
    if (!Shared<RewardControllerRefSO>().Instance()) return nullptr;
    for (const Handle<Product>& card : _cards) {
        if (card && card->IsBound() && card->CurrentStoreProductId() == productId) return card.Get();
    }
    return nullptr;
}

// Expects a record not yet granted and a controller in place; OnBound and CardFor see to both. The
// flag is set before any reward or listener runs, so code they call finds the record already
// settled.
void PurchaseLedger::Grant(Product& card, PurchaseRecord& record) {
    const bool fromRestore = IsRestore(record);
    record.Granted = true;
    if (!fromRestore) ReportSale(card);
    card.GiveReward(fromRestore);
    if (fromRestore) {
        card.Restored.Invoke();
    } else {
        card.Purchased.Invoke();
    }
}

bool PurchaseLedger::IsRestore(const PurchaseRecord& record) {
    return record.TransactionId == kRestored;
}

}  // namespace ads
