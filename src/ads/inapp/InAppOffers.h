#pragma once

#include "ads/inapp/InAppOfferSettings.h"
#include "core/references/BaseRefSO.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace ads {

class Product;
class StarterPackButton;

/// A paid offer that owns a button on the HUD and opens the offers' popup.
class IOfferOwner : public Component {
public:
    /// Its product is bound to the store's.
    virtual bool ProductInitialized() const = 0;
    virtual void ShowOffer() = 0;
    virtual void CloseOffer() = 0;

    /// Its schedule has just shown the popup.
    Event<> OfferShown;
};

/// Whether a paid offer's popup may come by its schedule now: not over another popup, a window or a moment of the
/// popup queue.
bool IsFreeForOffer();

/// The HUD's button of the no-ads offer. It first shows with the offer's first popup, and then stays for the icon time
/// and keeps away for the respawn time, in turn, for as long as the ranch is played.
class NoAdsButton final : public Component {
public:
    struct Setup {
        Handle<Button> button;
    };

    explicit NoAdsButton(Setup setup) : _setup(std::move(setup)) {}

    void SetOwner(IOfferOwner& owner) { _owner = owner; }
    /// Waits for the owner's first popup.
    void Init();
    void Destroy();
    void Show();
    void Hide();
    bool ShouldBeVisible() const { return _shouldBeVisible; }
    engine::Button& Button() const { return *_setup.button; }

    Event<> ShowRequest;
    Event<> HideRequest;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void OnFirstOffer();

    Setup _setup;
    Handle<IOfferOwner> _owner;
    Tween _pop;
    double _nextStateChangeTime = std::numeric_limits<double>::infinity();
    bool _shouldBeVisible = false;
};

/// The HUD's button of the ticket pack, which wants to show while the player has no tickets left.
class RvTicketsButton final : public Component {
public:
    struct Setup {
        Handle<Button> button;
    };

    explicit RvTicketsButton(Setup setup) : _setup(std::move(setup)) {}

    void SetOwner(IOfferOwner& owner) { _owner = owner; }
    void Init() { Object().SetActive(true); }
    void Destroy() { Object().Destroy(); }
    void Show();
    void Hide();
    bool ShouldBeVisible() const { return _shouldBeVisible; }
    engine::Button& Button() const { return *_setup.button; }

    Event<> ShowRequest;
    Event<> HideRequest;

private:
    void OnCreated() override;
    void OnFrame() override;

    Setup _setup;
    Handle<IOfferOwner> _owner;
    Tween _pop;
    bool _shouldBeVisible = false;
};

/// The HUD's buttons of the paid offers. The no-ads button and the ticket pack's share one place, and no-ads wins it;
/// all of them keep out of the skins house.
class InAppsButtonsManager final : public Component {
public:
    struct Setup {
        Handle<NoAdsButton> noAdsButton;
        Handle<RvTicketsButton> rvTicketsButton;
        Handle<StarterPackButton> starterPackButton;
        Handle<CanvasGroup> canvasGroup;
    };

    explicit InAppsButtonsManager(Setup setup) : _setup(std::move(setup)) {}

    NoAdsButton* GetNoAdsButton() const { return _setup.noAdsButton.Get(); }
    RvTicketsButton* GetRvTicketsButton() const { return _setup.rvTicketsButton.Get(); }
    StarterPackButton* GetStarterPackButton() const { return _setup.starterPackButton.Get(); }

private:
    void OnCreated() override;

    void OnNoAdsShowRequest();
    void OnNoAdsHideRequest();
    void OnTicketsShowRequest();
    /// The skins house or the diorama screen takes the whole screen, and the buttons go while it does.
    void OnCovered(bool isOpen);

    Setup _setup;
};

using InAppsButtonsManagerRefSO = BaseRefSO<InAppsButtonsManager>;

/// Offers no-ads after so many interstitials, and again after the first one of a new day. Owning no-ads, by itself or
/// in any product that brings it, removes the offer and its button.
class NoAdsOffer final : public IOfferOwner {
public:
    struct Setup {
        DefaultOfferSettings settings;
        std::string androidProductId;
        std::string appleProductId;
        std::vector<std::string> androidProductsContainingNoAdsId;  ///< Other products that bring no-ads too.
        std::vector<std::string> appleProductsContainingNoAdsId;
    };

    explicit NoAdsOffer(Setup setup) : _setup(std::move(setup)) {}

    bool ProductInitialized() const override;
    void ShowOffer() override;
    void CloseOffer() override;
    const std::string& CurrentStoreProductId() const { return _setup.androidProductId; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Bind();
    void OnAnyPurchased();
    static bool IsRemoved();

    Setup _setup;
    Handle<Product> _product;
    std::vector<Handle<Product>> _productsContainingNoAds;
    Handle<NoAdsButton> _noAdsButton;
};

/// Offers a pack of tickets after every so many rewarded videos watched.
class RvTicketsOffer final : public IOfferOwner {
public:
    struct Setup {
        RvTicketsOfferSettings settings;
    };

    explicit RvTicketsOffer(Setup setup) : _setup(std::move(setup)) {}

    bool ProductInitialized() const override;
    void ShowOffer() override;
    void CloseOffer() override;
    const std::string& CurrentStoreProductId() const { return _setup.settings.AndroidProductId; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Bind();

    Setup _setup;
    Handle<Product> _product;
    Handle<RvTicketsButton> _rvTicketsButton;
    int _reward = 0;
};

}  // namespace ads
