#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/Handle.h"
#include "platform/Store.h"

namespace platform {

/// A store without payments, for playing on a desktop: it sells the catalogue of `content/store.yaml`, asks the player
/// to confirm each purchase on a panel that an overlay draws (`Asking()`, then `Confirm()` or `Decline()`), and
/// charges nothing. A confirmed purchase succeeds with the next frame under a fresh transaction id. What the player
/// owns and what was paid but not yet finished are kept in a file of the data folder, so that restoring and a restart
/// behave as on a phone.
class DesktopStore final : public Store, public engine::Tracked {
public:
    using Service = Store;

    explicit DesktopStore(std::filesystem::path file);

    bool IsInitialized() const override { return _initialized; }
    void Initialize() override;
    const std::vector<StoreProduct>& Products() const override { return _products; }
    void Purchase(const std::string& productId) override;
    void RestorePurchases() override;
    void Verify(const StorePurchase& purchase, std::function<void(bool isGenuine)> answer) override;
    void FinishTransaction(const StorePurchase& purchase) override;
    bool ChargesMoney() const override { return false; }

    /// The product whose purchase waits for the player's answer.
    const StoreProduct* Asking() const;
    void Confirm();
    void Decline();
    /// Paid, and not yet finished by the game.
    const std::vector<StorePurchase>& Unfinished() const { return _unfinished; }

    // What goes wrong; a test may change these at any time.
    bool available = true;          ///< Without, the store never starts and every purchase fails.
    int failingPurchases = 0;       ///< So many of the next confirmed purchases fail.
    bool holdsPurchases = false;    ///< Confirmed purchases stay pending until `ReleaseHeld()`.
    int rejectedVerifications = 0;  ///< So many of the next verifications say the purchase was not paid.
    void ReleaseHeld();

private:
    void OnFrame();
    void Later(std::function<void()> step) { _later.push_back(std::move(step)); }
    void Fail(const std::string& productId);
    void Succeed(StorePurchase purchase);
    StoreProduct* Find(const std::string& id);
    void Load();
    void Save() const;

    std::filesystem::path _file;
    bool _initialized = false;
    std::vector<StoreProduct> _products;
    std::optional<std::string> _asking;
    std::vector<StorePurchase> _held;
    std::vector<StorePurchase> _unfinished;
    std::vector<std::string> _owned;
    int _nextTransaction = 1;
    std::vector<std::function<void()>> _later;  ///< Steps for the next frame.
};

}  // namespace platform
