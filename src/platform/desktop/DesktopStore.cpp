/*
 * Runs a purchase from question to delivery. Purchase only records which product is asked about;
 * Confirm or Decline settles it, and the outcome is queued with Later and reported when OnFrame
 * runs, so no listener is called from inside the request. A confirmed purchase stays in
 * _unfinished until FinishTransaction removes it, and Verify accepts only what is still there.
 * Initialize has to come first, because purchases fail and restoring does nothing without it.
 */
#include "platform/desktop/DesktopStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/scene/Engine.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace platform {
namespace {

StoreProductType TypeOf(const engine::ContentNode& entry) {
    const auto type = entry["type"].As<std::string>();
    if (type == "consumable") return StoreProductType::Consumable;
    if (type == "nonConsumable") return StoreProductType::NonConsumable;
    entry["type"].Fail("expected consumable or nonConsumable");
}

}  // namespace

DesktopStore::DesktopStore(std::filesystem::path file) : _file(std::move(file)) {
    engine::Engine::Current().At(engine::Phase::Tasks).Subscribe(this, [this] {
        engine::Guarded([this] { OnFrame(); });
    });
}

void DesktopStore::Initialize() {
    // While the store is unavailable this leaves _initialized false, so a later call can still
    // start it.
    if (_initialized || !available) return;
    // The records come before the catalogue because isPurchaseActive is worked out from _owned.
    Load();
    const engine::ContentNode file = engine::Shared<engine::Content>().Load("store.yaml");
    _products.clear();
    for (const engine::ContentNode& entry : file.Items("products")) {
        StoreProduct& product = _products.emplace_back();
        entry.Required("id", product.id);
        product.sku = product.id;
        product.type = TypeOf(entry);
        entry.Required("price", product.priceText);
        entry.Required("amount", product.price);
        entry.Required("currency", product.currencyCode);
        product.isPurchaseActive = std::ranges::find(_owned, product.id) != _owned.end();
        entry.RejectUnreadKeys();
    }
    _initialized = true;
    // The loop inside walks a copy, because a listener may call FinishTransaction, which erases
    // from _unfinished.
    Later([this] {
        onProductsRetrieved.Invoke();
        // What was paid for but never finished, as when the game closed meanwhile, is delivered again.
        for (const StorePurchase& purchase : std::vector(_unfinished)) onPurchaseSucceeded.Invoke(purchase);
    });
}

void DesktopStore::Purchase(const std::string& productId) {
    const StoreProduct* product = Find(productId);
    // A consumable never counts as owned, so it can be bought again and again.
    const bool owned = product && product->type != StoreProductType::Consumable && product->isPurchaseActive;
    // Only one question can be open. A second request fails by itself and leaves the first one
    // waiting for its answer.
    if (!_initialized || !available || !product || owned || _asking) {
        Fail(productId);
        return;
    }
    _asking = productId;
}

void DesktopStore::RestorePurchases() {
    if (!_initialized) return;
    // The list is gathered when the step runs, so a purchase confirmed before then is included.
    Later([this] {
        std::vector<StoreProduct> owned;
        for (const StoreProduct& product : _products) {
            if (product.IsActive()) owned.push_back(product);
        }
        onPurchasesRestored.Invoke(owned);
    });
}

void DesktopStore::Verify(const StorePurchase& purchase, std::function<void(bool isGenuine)> answer) {
    // Both verdicts are settled now and only the answer waits for the frame, so finishing the
    // purchase in between does not change it. A purchase that is already finished is no longer
    // found and counts as not genuine.
    const bool issued =
        std::ranges::find(_unfinished, purchase.transactionId, &StorePurchase::transactionId) != _unfinished.end();
    const bool rejected = rejectedVerifications > 0;
    // Each call uses up one rejection, even for a purchase that would have been refused anyway.
    if (rejected) --rejectedVerifications;
    Later([answer = std::move(answer), isGenuine = issued && !rejected] { answer(isGenuine); });
}

void DesktopStore::FinishTransaction(const StorePurchase& purchase) {
    // An unknown transaction id removes nothing, so finishing twice is harmless.
    std::erase_if(_unfinished, [&](const StorePurchase& each) { return each.transactionId == purchase.transactionId; });
    Save();
}

const StoreProduct* DesktopStore::Asking() const {
    return _asking ? const_cast<DesktopStore*>(this)->Find(*_asking) : nullptr;
}

void DesktopStore::Confirm() {
    if (!_asking) return;
    // Taking the id out closes the question, so a second Confirm or Decline does nothing.
    const std::string productId = *std::exchange(_asking, std::nullopt);
    if (failingPurchases > 0) {
        --failingPurchases;
        Fail(productId);
        return;
    }
    // With _nextTransaction at 7 the id is "desktop-000007" and Save stores 8, so the number is
    // not given out again after a restart.
    StorePurchase purchase{.productId = productId, .transactionId = fmt::format("desktop-{:06}", _nextTransaction++)};
    _unfinished.push_back(purchase);
    // Find cannot return null here: Purchase accepts only a listed product, and the list stays as
    // it is once the store is initialized.
    StoreProduct& product = *Find(productId);
    if (product.type != StoreProductType::Consumable) {
        product.isPurchaseActive = true;
        _owned.push_back(productId);
    }
    // The purchase is on record before its success is reported. If the game closes between the
    // two, the next Initialize delivers it from _unfinished.
    Save();
    if (holdsPurchases) {
        // Only the report is held back; the purchase is already recorded, and a non-consumable is
        // already owned.
        _held.push_back(std::move(purchase));
    } else {
        Succeed(std::move(purchase));
    }
}

void DesktopStore::Decline() {
    if (_asking) Fail(*std::exchange(_asking, std::nullopt));
}

void DesktopStore::ReleaseHeld() {
    for (StorePurchase& purchase : std::exchange(_held, {})) Succeed(std::move(purchase));
}

void DesktopStore::OnFrame() {
    // The queue is emptied before its steps run, so a step that calls Later adds to the next
    // frame's queue and does not disturb this loop.
    for (const std::function<void()>& step : std::exchange(_later, {})) step();
}

void DesktopStore::Fail(const std::string& productId) {
    Later([this, productId] { onPurchaseFailed.Invoke(productId); });
}

void DesktopStore::Succeed(StorePurchase purchase) {
    Later([this, purchase = std::move(purchase)] { onPurchaseSucceeded.Invoke(purchase); });
}

StoreProduct* DesktopStore::Find(const std::string& id) {
    const auto found = std::ranges::find(_products, id, &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

void DesktopStore::Load() {
    // On a first start there is no file, and the members keep their initial values.
    if (!std::filesystem::exists(_file)) return;
    try {
        const JsonValue root = JsonValue::Parse(ReadFile(_file));
        for (const auto& [name, value] : root.Members()) {
            if (name == "nextTransaction") _nextTransaction = value.AsInt();
            if (name == "owned") {
                for (const JsonValue& id : value.Items()) _owned.push_back(id.AsText());
            }
            if (name == "unfinished") {
                for (const JsonValue& entry : value.Items()) {
                    StorePurchase& purchase = _unfinished.emplace_back();
                    for (const auto& [key, text] : entry.Members()) {
                        if (key == "product") purchase.productId = text.AsText();
                        if (key == "transaction") purchase.transactionId = text.AsText();
                    }
                }
            }
        }
    } catch (const std::runtime_error& failure) {
        engine::Log(engine::LogLevel::Warning,
                    fmt::format("The store's records could not be read: {}", failure.what()));
    }
}

void DesktopStore::Save() const {
    const std::string text = JsonSlot::Write(JsonLayout::Indented, [&](JsonSlot root) {
        root.MakeObject(3);
        root.AddMember("nextTransaction").Set(_nextTransaction);
        JsonSlot owned = root.AddMember("owned");
        owned.MakeList(_owned.size());
        for (const std::string& id : _owned) owned.AddItem().Set(id);
        JsonSlot unfinished = root.AddMember("unfinished");
        unfinished.MakeList(_unfinished.size());
        for (const StorePurchase& purchase : _unfinished) {
            JsonSlot entry = unfinished.AddItem();
            entry.MakeObject(2);
            entry.AddMember("product").Set(purchase.productId);
            entry.AddMember("transaction").Set(purchase.transactionId);
        }
    });
    // A failed write is logged and the game goes on with what it has in memory; the next Save
    // writes the complete records again.
    try {
        WriteFileAtomically(_file, text);
    } catch (const PlatformError& failure) {
        engine::Log(engine::LogLevel::Error, failure.what());
    }
}

}  // namespace platform
