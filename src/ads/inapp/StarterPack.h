#pragma once

#include "ads/inapp/InAppOffers.h"
#include "ads/shop/Product.h"
#include "platform/DateTime.h"

namespace engine {
class Text;
}

namespace ads {

/// The starter pack's card: tickets, money, nuggets, skins and no-ads in one. While the sale runs it sells below the
/// full price, which it shows crossed out, with the time left; when that is over the full-price card takes its place.
class StarterPackProduct final : public Product {
public:
    struct Setup {
        Product::Setup base;
        Handle<Product> noAdsProduct;        ///< The shop's no-ads card, which the pack makes needless.
        Handle<Product> replacementProduct;  ///< The full-price card.
        Handle<Text> ticketsRewardText;
        Handle<Text> moneyRewardText;
        Handle<Text> nuggetsRewardText;
        Handle<GameObject> timeLeftParent;
        Handle<Text> timeLeft;
        Handle<Text> extraPrice;  ///< The full price, crossed out.
        Handle<GameObject> salePin;
        Color attentionTimeLeftColor = Rgb(0xC93A2E);
        float attentionTimeLeftScale = 1.1f;
        float attentionScaleDuration = 0.5f;
    };

    explicit StarterPackProduct(Setup setup) : Product(setup.base), _setup(std::move(setup)) {}

    void BindProduct() override;
    void GiveReward(bool fromRestore) override;
    void UpdateTimeLeft(float timeLeft, float limitedOfferExtraAttentionTime);
    /// Shows the countdown, the crossed-out price and the sale's pin.
    void EnableLimitedView();
    /// The sale is over: the full-price card stands in its place.
    void ChangeProduct();
    std::string ReplacementPrice() const;

private:
    void OnCreated() override;

    /// The pack's amounts of tickets, money and nuggets are remote values; both of its cards pay them.
    void LoadAmounts() const;

    Setup _setup;
    bool _extraAttentionUsed = false;
    int _lastTimeLeft = -1;
};

/// The two cards of the starter pack in the shop. Both go once the pack is bought; without a sale, the full-price card
/// goes and the other sells at its normal price.
class StarterPacksHolder final : public Component {
public:
    struct Setup {
        Handle<Product> starterPack;
        Handle<Product> expensiveStarterPack;
    };

    explicit StarterPacksHolder(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnFirstFrame() override;

    void RemoveBoth();

    Setup _setup;
};

/// The HUD's button of the starter pack, with the time left of the sale under it. It comes out at its progress key or
/// from the second session on, and goes when the sale ends or the pack is bought.
class StarterPackButton final : public Component {
public:
    struct Setup {
        Handle<Button> button;
        Handle<Text> timeLeft;
        Color attentionTimeLeftColor = Rgb(0xC93A2E);
        float attentionTimeLeftScale = 1.1f;
        float attentionScaleDuration = 0.5f;
    };

    explicit StarterPackButton(Setup setup) : _setup(std::move(setup)) {}

    void Construct(IOfferOwner& offerOwner, const StarterPackOfferSettings& settings);
    /// Called by the offer once its card is bound.
    void Init();
    void UpdateTimeLeft(float timeLeft);
    void Show();
    void Destroy();
    engine::Button& Button() const { return *_setup.button; }
    engine::Text& TimeLeft() const { return *_setup.timeLeft; }

private:
    void OnCreated() override;

    void OnProgress(const std::string& key);
    void Unlock();

    Setup _setup;
    Handle<IOfferOwner> _offerOwner;
    const StarterPackOfferSettings* _settings = nullptr;
    Tween _pop;
    bool _extraAttentionUsed = false;
    bool _destroying = false;
    int _lastTimeLeft = -1;
};

class InAppPromoter;

/// The starter pack's schedule: the sale's end, kept on the calendar from the first start, the popup that greets a
/// returning player while it runs, and its button.
class StarterPackOffer final : public IOfferOwner {
public:
    struct Setup {
        StarterPackOfferSettings settings;
    };

    explicit StarterPackOffer(Setup setup) : _setup(std::move(setup)) {}

    bool ProductInitialized() const override;
    void ShowOffer() override;
    void CloseOffer() override;
    const StarterPackOfferSettings& Settings() const { return _setup.settings; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Bind();
    void RefreshTimeLeft();
    void OnPurchased();
    void ShowFromQueue(Hold moment);

    Setup _setup;
    Handle<StarterPackProduct> _product;
    Handle<Product> _fullPriceProduct;
    Handle<StarterPackButton> _starterPackButton;
    platform::DateTime _endDateTime;
    Hold _moment;  ///< The popup queue, while the greeting is up.
    bool _initialized = false;
};

/// The end of the sale as the save keeps it, UTC: "yyyy-MM-dd HH:mm:ss".
std::string SaleEndText(platform::DateTime end);

}  // namespace ads
