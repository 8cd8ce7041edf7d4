#pragma once

#include <functional>

#include "core/Game.h"
#include "core/references/BaseRefSO.h"
#include "engine/ui/Sprite.h"
#include "meta/skins/SkinData.h"
#include "platform/AnalyticsServices.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ModelRenderer;
class Text;
class UiRect;
}  // namespace engine

namespace core {
struct PriceListSO;
struct PriceItem;
struct UnlockListSO;
}  // namespace core

namespace meta {

class SkinsUIController;

/// One target of the skins shop's try-ons: the hero, his horse, the trolley, the hired hands or his house. What is
/// owned is worn and saved; what is not is only tried on, and taken off again when its panel closes.
class SkinSelector {
public:
    struct Target {
        std::function<std::string()> saved;               ///< The owned skin that the save says it wears.
        std::function<void(const std::string&)> change;   ///< Wears and saves.
        std::function<void(const std::string&)> preview;  ///< Shows without saving; empty ends the preview.
    };

    SkinSelector() = default;
    explicit SkinSelector(Target target) : _target(std::move(target)) {}

    /// An owned skin is worn from now on; any other is tried on.
    void Select(const std::string& skinName);
    /// Takes a skin only tried on off again.
    void ResetToCurrentSkin();

private:
    Target _target;
};

/// What the shop asks of every item on a panel that sells with nuggets.
class ISkinItem {
public:
    virtual ~ISkinItem() = default;

    virtual int Cost() const = 0;
    virtual bool IsCheapest() const = 0;
    virtual void MarkAsCheapest(bool hasTickets) = 0;
    virtual void ResetCheapest() = 0;
    virtual bool AlreadyBought() const = 0;
    virtual bool CanBuy() const = 0;
};

/// The parts of an item's card that show its state.
struct SkinCard {
    Handle<Text> cost;
    Handle<Text> name;
    Handle<Image> preview;
    Handle<Image> button;  ///< Its sprite says whether it can be had.
    Sprite active;
    Sprite locked;
    Handle<Image> rvFrame;           ///< Shown while it is offered for a video.
    Handle<GameObject> ticketFrame;  ///< Shown while it is offered for a ticket.
    Handle<Button> click;
};

/// One card of the hero's outfits: a tap tries it on, and one not owned can be bought with nuggets once its key allows,
/// or for a video or a ticket when it is among the cheapest that cannot be bought yet.
class SkinItem : public Component, public ISkinItem {
public:
    using Setup = SkinCard;

    explicit SkinItem(Setup setup) : _setup(std::move(setup)) {}

    void Init(std::string skinName, std::string progress, SkinsUIController& controller,
              const core::UnlockListSO* unlockList, const core::PriceListSO* priceList);

    int Cost() const override;
    bool IsCheapest() const override { return _isCheapest; }
    void MarkAsCheapest(bool hasTickets) override;
    void ResetCheapest() override;
    bool AlreadyBought() const override;
    bool CanBuy() const override;

    const std::string& SkinName() const { return _skinName; }
    Button& ClickButton() const { return *_setup.click; }
    void OnClick();
    /// Spends the nuggets, unless they no longer suffice or it is already owned.
    void Buy();
    /// Makes it the player's: also what a video or a ticket gives.
    void OpenSkin();
    /// Shows whether it is owned, can be bought, or neither.
    void UpdateState();
    /// The card's name in the language of the moment.
    void Relabel();

protected:
    virtual void SendAnalytics();
    virtual void SelectSkin();
    /// Refreshes the panel that it stands on.
    virtual void UpdateSkins();

    SkinsUIController& Controller() const { return *_controller; }
    const std::string& Progress() const { return _progress; }
    platform::EventParameters RewardedParameters() const;
    void Pop();
    /// The panel's buy button as the skin stands: none once owned, nuggets while they suffice, else a video for the
    /// cheapest one.
    void ShowPurchase();

    Setup _setup;

private:
    void OnCreated() override;

    SkinsUIController* _controller = nullptr;
    const core::UnlockListSO* _unlockList = nullptr;
    const core::PriceListSO* _priceList = nullptr;
    const core::PriceItem* _priceItem = nullptr;
    std::string _skinName;
    std::string _progress;
    Vec3 _initialScale = kOne;
    bool _isCheapest = false;
};

/// A card of the horse's coats. A coat without a key counts as owned here: it has no price and no offer.
class HorseSkinItemUI final : public SkinItem {
public:
    using SkinItem::SkinItem;

    bool AlreadyBought() const override;

private:
    void SendAnalytics() override;
    void SelectSkin() override;
    void UpdateSkins() override;
};

/// One decoration standing in the skins house: drawn in its locked look until it is bought, when it pops into its own.
class HouseVisualItem final : public Component {
public:
    struct Setup {
        Handle<ModelRenderer> renderer;
        /// Its own look; the locked one is the material that it starts with.
        std::function<void(ModelRenderer&)> unlockedLook;
    };

    explicit HouseVisualItem(Setup setup) : _setup(std::move(setup)) {}

    void Unlock();
    bool IsUnlocked() const { return _isUnlocked; }

private:
    void OnCreated() override;

    Setup _setup;
    Vec3 _initialScale = kZero;
    bool _isUnlocked = false;
};

/// A decoration of the house that the shop sells, with what shows it.
struct HouseVisualSkinInfo {
    std::string Name;      ///< As owned.
    std::string Progress;  ///< Its price key.
    std::vector<Handle<HouseVisualItem>> Visuals;
    Handle<GameObject> Cam;  ///< Frames the decorations while they pop in.
    float CamDuration = 1.5f;
};

/// A card of a house decoration. Only its unlock entry lets it be bought with nuggets; owned, it shows its decoration
/// framed by its camera.
class HouseVisualSkinItem final : public SkinItem {
public:
    using SkinItem::SkinItem;

    void Init(const HouseVisualSkinInfo& info, SkinsUIController& controller, const core::UnlockListSO* unlockList,
              const core::PriceListSO* priceList);
    bool CanBuy() const override;
    /// Unlocks its decorations, at once or framed by its camera.
    void EnableVisual(bool showCam);
    void OnHouseClick();

private:
    void SendAnalytics() override;
    void SelectSkin() override {}
    void UpdateSkins() override;

    HouseVisualSkinInfo _skin;
    const core::UnlockListSO* _houseUnlocks = nullptr;
    Tween _camTween;
    Tween _visualTween;
};

/// A card of a pack of five skins, which only a diorama gives: a tap tries all five on, and one not owned offers the
/// dioramas screen.
class DioramaSkinItem final : public Component {
public:
    struct Setup {
        SkinCard card;
        Handle<GameObject> lockedParent;  ///< Shown while not owned.
        Handle<GameObject> newPin;
        Handle<Text> lockedText;
    };

    explicit DioramaSkinItem(Setup setup) : _setup(std::move(setup)) {}

    void Init(const DioramaSkinData& pack, SkinsUIController& controller);
    bool AlreadyBought() const;
    void UpdateState();
    void ShowNewPin(bool shown);
    bool NewPinShown() const;
    void OnClick();
    void Relabel();
    const DioramaSkinData& Pack() const { return *_pack; }

private:
    Setup _setup;
    const DioramaSkinData* _pack = nullptr;
    SkinsUIController* _controller = nullptr;
};

/// One sliding panel of the shop, and where its cards are.
struct SkinPanelInfo {
    Handle<CanvasGroup> Canvas;
    float YHide = -900;
    float YShow = 0;
    float Duration = 0.25f;
    Handle<GameObject> ItemsParent;
    Ease ease = Ease::InOutQuad;

    void Show(bool shown) const;
};

/// The skins shop, open while the hero stands in the skins house: four panels (his outfits, his horse's coats, the
/// house's decorations and the dioramas' packs), one action button at a time, and the way out.
class SkinsUIController final : public Component {
public:
    enum class Panel { None, Player, Horse, House, Dioramas };
    enum class Action { None, Buy, Video, Ticket, DioramaView };

    struct Setup {
        Handle<CanvasGroup> canvasGroup;
        Handle<Text> buyCost;
        Handle<GameObject> buyButton;
        Handle<GameObject> adBuyButton;
        Handle<GameObject> ticketBuyButton;
        Handle<GameObject> showDioramaViewButton;
        SkinPanelInfo playerSkinsPanel;
        SkinPanelInfo houseSkinsPanel;
        SkinPanelInfo horseSkinsPanel;
        SkinPanelInfo dioramasSkinsPanel;
        Prefab playerItem;  ///< Each makes a card and its item component.
        Prefab horseItem;
        Prefab houseItem;
        Prefab dioramaItem;
        Handle<CanvasGroup> mainCanvas;    ///< Shown while no panel is; may be none.
        std::vector<Handle<Button>> tabs;  ///< Open the outfits, the coats, the decorations and the packs.
        Handle<Button> exitButton;
        Handle<GameObject> dioramasSkinsButton;
        Handle<GameObject> dioramasSkinsNewPin;
        std::vector<HouseVisualSkinInfo> houseVisuals;
        const core::UnlockListSO* unlockList = nullptr;
        const core::PriceListSO* priceList = nullptr;  ///< The skins' prices in nuggets.
        int skinsForRv = 3;
        int dioramasUnlockLevel = 2;
    };

    explicit SkinsUIController(Setup setup) : _setup(std::move(setup)) {}

    // The controls

    void OnPlayerSkinsClick() { Open(Panel::Player); }
    void OnHorseSkinsClick() { Open(Panel::Horse); }
    void OnHouseVisualClick() { Open(Panel::House); }
    /// Also what the dioramas screen calls, after putting the hero in the house, to show its packs.
    void OnDioramasVisualClick();
    void HideCurrentPanel();
    void OnExitClick();
    void OnBuyClick();

    // What the house and the items call

    /// The hero has walked in.
    void OnEnter();
    bool IsEntered() const { return _isEntered; }
    void ShowBuyButton(bool shown, int cost, bool cheapest, std::function<void()> onClick,
                       platform::EventParameters rewardedParameters = {});
    void ShowDioramaViewButton();
    void RefreshPanel(Panel panel);

    SkinSelector& PlayerSelector() { return _playerSkinSelector; }
    SkinSelector& HorseSelector() { return _horseSkinSelector; }
    void SelectPack(const DioramaSkinData& pack);

    Panel CurrentPanel() const { return _currentPanel; }
    Button& TabButton(Panel panel) const { return *_setup.tabs.at(int(panel) - 1); }
    Button& ExitButton() const { return *_setup.exitButton; }
    /// The action button on screen, if any.
    Button* ActionButton() const;
    Action ActiveAction() const { return _activeButton; }
    const std::vector<Handle<SkinItem>>& PlayerItems() const { return _playerItems; }
    const std::vector<Handle<SkinItem>>& HorseItems() const { return _horseItems; }
    const std::vector<Handle<HouseVisualSkinItem>>& HouseItems() const { return _houseItems; }
    const std::vector<Handle<DioramaSkinItem>>& DioramaItems() const { return _dioramaItems; }

    Event<> OnExit;
    Event<> OnPlayerSkins;
    Event<> OnHorseSkins;
    Event<> OnHouseVisual;
    Event<> OnDioramasButtonClicked;
    Event<> SkinBought;

    /// Marks the cheapest of the items that can be neither bought nor are owned, up to `count` of them.
    static void MarkCheapest(const std::vector<ISkinItem*>& items, int count, bool hasTickets);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void Wire();
    Routine SetUp();
    /// A card on that panel for each skin of the list that the shop sells.
    template <class Item>
    void AddSkinItems(const SkinsHolder& holder, const SkinPanelInfo& panel, const Prefab& prefab,
                      std::vector<Handle<SkinItem>>& items);
    void Open(Panel panel);
    const SkinPanelInfo& Info(Panel panel) const;
    void ShowMainPanel(bool shown);
    void Relabel();
    GameObject* ButtonOf(Action action) const;
    Routine ViewDioramas();

    Setup _setup;
    std::function<void()> _onBuyClick;
    Action _activeButton = Action::None;
    platform::EventParameters _rewardedParameters;
    Panel _currentPanel = Panel::None;
    Panel _openOnEnter = Panel::None;
    bool _isEntered = false;
    std::vector<Handle<SkinItem>> _playerItems;
    std::vector<Handle<SkinItem>> _horseItems;
    std::vector<Handle<HouseVisualSkinItem>> _houseItems;
    std::vector<Handle<DioramaSkinItem>> _dioramaItems;
    SkinSelector _playerSkinSelector;
    SkinSelector _horseSkinSelector;
    SkinSelector _workersSkinSelector;
    SkinSelector _trolleySkinSelector;
    SkinSelector _playerHouseSkinSelector;
};

using SkinsUIControllerRefSO = BaseRefSO<SkinsUIController>;
using SkinsUIControllerRefSetter = BaseRefSetter<SkinsUIController>;

}  // namespace meta
