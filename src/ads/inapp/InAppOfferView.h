#pragma once

#include "ads/inapp/InAppOfferSettings.h"
#include "ads/rewards/Rewards.h"
#include "core/references/BaseRefSO.h"
#include "engine/base/Color.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace core {
class CloseBackground;
}

namespace ads {

/// "HH:MM:SS" of so many whole seconds.
std::string CountdownText(int seconds);

/// One layout of the paid offers' popup, with the button that buys.
class InAppOfferWindow : public Component {
public:
    struct Setup {
        InAppOfferType type = InAppOfferType::Default;
        Handle<Button> buyButton;
        Handle<Button> closeButton;  ///< The cross on its corner.
    };

    explicit InAppOfferWindow(Setup setup) : _base(std::move(setup)) {}

    InAppOfferType Type() const { return _base.type; }
    engine::Button& BuyButton() const { return *_base.buyButton; }
    engine::Button& CloseButton() const { return *_base.closeButton; }
    void Show();
    void Close();

    Event<> BuyButtonClicked;

protected:
    void OnCreated() override;

private:
    Setup _base;
    bool _isShown = false;
};

/// The layout of an offer that sells one product for so much of one thing: the no-ads and ticket-pack offers.
class DefaultOfferWindow final : public InAppOfferWindow {
public:
    struct Setup {
        InAppOfferWindow::Setup base;
        Handle<Text> title;
        Handle<Image> mainImage;
        Handle<Image> rewardIcon;
        Handle<Text> rewardAmount;
        Handle<Text> description;
        Handle<Text> price;
    };

    explicit DefaultOfferWindow(Setup setup) : InAppOfferWindow(setup.base), _setup(std::move(setup)) {}

    void FillVisuals(const std::string& price, int reward, const DefaultOfferSettings& settings);

private:
    Setup _setup;
};

/// The starter pack's layout: what the pack holds, its price beside the full price crossed out, and the time left of
/// the sale.
class StarterPackOfferWindow final : public InAppOfferWindow {
public:
    struct Setup {
        InAppOfferWindow::Setup base;
        Handle<Text> title;
        Handle<Image> mainImage;
        Handle<Text> description;
        Handle<Text> price;
        Handle<Text> replacementPrice;  ///< The full price, crossed out.
        Handle<GameObject> timeLeftParent;
        Handle<Text> timeLeft;
        Handle<GameObject> salePin;
        Handle<Text> ticketsReward;
        Handle<Text> moneyReward;
        Handle<Text> nuggetsReward;
        std::vector<Reward*> rewards;  ///< The pack's; the shop's catalogue keeps them.
        Color attentionTimeLeftColor = Rgb(0xC93A2E);
    };

    explicit StarterPackOfferWindow(Setup setup) : InAppOfferWindow(setup.base), _setup(std::move(setup)) {}

    /// `replacementPrice` is empty once the sale is over.
    void FillVisuals(const std::string& price, bool isGirl, const StarterPackOfferSettings& settings,
                     const std::string& replacementPrice);

private:
    void OnFrame() override;

    Setup _setup;
    bool _visualsFilled = false;
    bool _extraAttentionUsed = false;
    float _extraAttentionTime = std::numeric_limits<float>::infinity();
    int _lastTimeLeft = -1;
};

/// The one popup of the paid offers. It opens for one owner at a time, refusing any other meanwhile; its buy button
/// runs the owner's purchase and closes it without waiting for the store's answer. While it is open it keeps the popup
/// queue from bringing anything else over it.
class InAppOfferView final : public Component {
public:
    struct Setup {
        Handle<CloseBackground> closeBackground;
        std::vector<Handle<InAppOfferWindow>> windows;
    };

    explicit InAppOfferView(Setup setup) : _setup(std::move(setup)) {}

    void ShowDefault(const Component& owner, const DefaultOfferSettings& settings, const std::string& price, int reward,
                     Action buyAction);
    void ShowStarterPack(const Component& owner, const StarterPackOfferSettings& settings, bool isGirl,
                         const std::string& price, Action buyAction, const std::string& replacementPrice);
    /// Closes it only for its owner.
    void TryClose(const Component& owner);

    bool IsOpened() const { return _isOpened; }
    bool IsOwner(const Component& owner) const { return _isOpened && _owner == &owner; }
    InAppOfferWindow* ActiveWindow() const { return _activeWindow.Get(); }

    Event<> Opened;
    Event<> Closed;

private:
    void OnCreated() override;

    /// The window of that layout, when the popup was free.
    InAppOfferWindow* TryOpen(const Component& owner, InAppOfferType type, Action buyAction);
    void OnBuy();
    void Close();

    Setup _setup;
    Handle<const Component> _owner;
    Handle<InAppOfferWindow> _activeWindow;
    const InAppOfferSettings* _offerSettings = nullptr;  ///< Last filled into a window.
    Action _buyAction;
    Hold _queue;
    bool _isOpened = false;
};

using InAppOfferViewRefSO = BaseRefSO<InAppOfferView>;

/// Holds timer interstitials back while the paid offers' popup is open, so that no advert lands on a purchase.
class InAppOfferInterstitialsLocker final : public Component {
public:
    struct Setup {
        Handle<InAppOfferView> view;
    };

    explicit InAppOfferInterstitialsLocker(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void SetLocked(bool locked);

    Setup _setup;
};

}  // namespace ads
