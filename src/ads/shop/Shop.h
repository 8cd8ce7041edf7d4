#pragma once

#include "ads/offers/RewardedSettings.h"
#include "ads/shop/Product.h"
#include "engine/base/Random.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class ScrollView;
class UiRect;
}  // namespace engine

namespace core {
class CloseBackground;
}

namespace ads {

class ShopPanel;

/// Binds the shop's cards, and any offer's, to the store's products once it has listed them, and again whenever it
/// lists them anew. Offers find their cards here.
class Shop final : public Component {
public:
    struct Setup {
        Handle<ShopPanel> shopPanel;
        std::string noAdsId;
    };

    explicit Shop(Setup setup) : _setup(std::move(setup)) {}

    bool IsInitialized() const { return _isInitialized; }
    /// Once the cards are bound.
    Event<> Initialized;
    /// The card of that product; asking for one that the shop does not sell is a mistake.
    Product& GetProduct(const std::string& id) const;

private:
    void OnFirstFrame() override;

    void Bind();

    Setup _setup;
    std::vector<Handle<Product>> _products;
    bool _isInitialized = false;
};

using ShopRefSO = BaseRefSO<Shop>;
using ShopRefSetter = BaseRefSetter<Shop>;

/// One tab of the shop's strip, which shows its sprite for chosen or not.
class PanelButton final : public Component {
public:
    struct Setup {
        Handle<Image> image;
        Sprite selected;
        Sprite deselected;
    };

    explicit PanelButton(Setup setup) : _setup(std::move(setup)) {}

    void Select(bool isSelected);

private:
    Setup _setup;
};

/// The shop window's strip of tabs. Each tab has its header and its page, and shows one at a time. The shop's list is
/// the first; features with a page of their own in the window, such as the daily calendar, add theirs.
class PanelsSelection final : public Component {
public:
    struct Tab {
        Handle<Button> button;
        Handle<PanelButton> look;
        Handle<GameObject> header;
        Handle<GameObject> page;
        Action onShown;    ///< May be empty.
        Action onHidden;   ///< When another tab is shown; may be empty.
        std::string name;  ///< For those who open the shop on it, such as "missions" and "daily".
    };
    struct Setup {
        Tab shop;
        std::vector<Tab> others;  ///< Beside the shop's, in order.
    };

    explicit PanelsSelection(Setup setup) : _setup(std::move(setup)) {}

    /// Returns its index.
    int AddTab(Tab tab);
    /// Shows that tab and hides the others.
    void Select(int index);
    int Selected() const { return _selected; }

    void OnShopClick(bool fromTickets);
    void OnTicketsClick();
    /// Shows the tab of that name, if the shop has one.
    bool SelectNamed(std::string_view name);
    void OnDailyMissionsClick() { SelectNamed("missions"); }
    void ShowDailyFromStart() { SelectNamed("daily"); }

private:
    void OnCreated() override;

    Setup _setup;
    std::vector<Tab> _tabs;
    int _selected = 0;
};

/// The shop window: its list of cards and the strip of tabs. Its button on the HUD opens it whatever the store does;
/// cards say when the store is unavailable.
class ShopPanel final : public Component {
public:
    struct Setup {
        Handle<GameObject> window;
        Handle<CloseBackground> closeBackground;
        Handle<Button> openShopButton;
        std::vector<Handle<Button>> closeShopButtons;
        std::vector<Handle<Product>> products;
        Handle<ScrollView> scroll;
        Handle<GameObject> ticketsItem;  ///< The tickets card.
        Handle<GameObject> ticketsWhiteBg;
        float ticketsScrollDuration = 1;
        Ease ticketsScrollEase = Ease::InOutQuad;
        float ticketsWhiteBgDuration = 2;
        Handle<PanelsSelection> panelsSelection;
        Handle<GameObject> shopList;
    };

    explicit ShopPanel(Setup setup) : _setup(std::move(setup)) {}

    void OpenShopWindow();
    void CloseShopWindow();
    bool IsOpen() const { return _isOpen; }
    /// Shows or hides the shop's list.
    void SetShopPanelActive(bool active);
    /// Scrolls to the tickets card and lights it up.
    void OnTicketsClick();
    void SendOnOpenClickEvent();

    const std::vector<Handle<Product>>& Products() const { return _setup.products; }
    PanelsSelection& Selection() const { return *_setup.panelsSelection; }
    Button& OpenButton() const { return *_setup.openShopButton; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void SetOpenButtonHidden(bool hidden);

    Setup _setup;
    bool _isOpen = false;
    bool _scrolledToBottom = false;
    Tween _ticketsScrollTween;
    Tween _openButtonPop;
};

using ShopPanelRefSO = BaseRefSO<ShopPanel>;
using ShopPanelRefSetter = BaseRefSetter<ShopPanel>;

/// Keeps the pictures scattered behind the shop's list drifting and turning, each on its own, a little way round where
/// it was put.
class ShopBackgroundPiecesMover final : public Component {
public:
    struct Setup {
        Vec2 offset{10, 30};     ///< How far each drifts, in canvas units, at least and at most.
        Vec2 duration{3, 6};     ///< Seconds of each drift.
        Vec2 rotation{-25, 25};  ///< Degrees that each turns in a drift.
    };

    explicit ShopBackgroundPiecesMover(Setup setup) : _setup(setup) {}

private:
    void OnCreated() override;

    Routine Drift(Handle<UiRect> piece);

    Setup _setup;
    Random _random;
};

/// The shop's button on the HUD. It shows from the given session on, or once the shop was unlocked, or once a progress
/// key has come so far; until then it waits for that key, and pops up when it gets there.
class OpenShopButton final : public Component {
public:
    struct Setup {
        ProgressWithLevel activationCondition;
        int activationSessionIndex = 1;
        Handle<Button> button;
    };

    explicit OpenShopButton(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void OnProgress(const std::string& key);

    Setup _setup;
};

}  // namespace ads
