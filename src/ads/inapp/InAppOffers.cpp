/*
 * Decides when the no-ads and ticket-pack offers come up, and when their buttons stand on the HUD.
 * Each offer finds its button through the buttons' manager in its first frame, binds its product
 * once the shop is ready, and from then on compares a watched-advert count with a saved threshold
 * on each frame. When the threshold is reached and the screen is free, it opens the shared popup
 * and moves the threshold on. The buttons do not show themselves: they raise requests, and the
 * manager settles which of the two gets the shared place.
 */
#include "ads/inapp/InAppOffers.h"

#include "ads/inapp/InAppOfferView.h"
#include "ads/shop/Shop.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/popups/CloseBackground.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/WallClock.h"

namespace ads {
namespace {

/// The day's check of the no-ads offer is made once in a process, by the first offer that wakes.
struct NoAdsDayCheck {
    bool completed = false;
};

InAppOfferView* View() {
    return Shared<InAppOfferViewRefSO>().Instance().Get();
}

bool IsViewOpened() {
    const InAppOfferView* view = View();
    return view && view->IsOpened();
}

std::string Today() {
    return Shared<platform::WallClock>().Today().DateText();
}

/// Whole days from the stored date to today. A date that cannot be read counts as long ago.
int DaysSince(const std::string& date) {
    const std::optional<platform::DateTime> stored = platform::DateTime::Parse(date);
    // The largest int passes the caller's "more than 0 days" test, so an unreadable date lets the
    // offer come as on a new day.
    if (!stored) return std::numeric_limits<int>::max();
    return Shared<platform::WallClock>().Today().DaysSince(stored->Date());
}

/// Runs `bind` once the shop has bound its cards, at once if it has.
template <class Owner>
void BindWhenShopIs(Owner& owner, void (Owner::*bind)()) {
    // The shop must exist by now, ready or not, as its handle is used without a check.
    Shop& shop = *Shared<ShopRefSO>().Instance();
    if (shop.IsInitialized()) {
        (owner.*bind)();
    } else {
        // The subscription removes itself when it fires, so `bind` runs once even if the shop
        // announces itself again.
        shop.Initialized.Subscribe(&owner, [&owner, bind] {
            Shared<ShopRefSO>().Instance()->Initialized.UnsubscribeAll(&owner);
            (owner.*bind)();
        });
    }
}

}  // namespace

bool IsFreeForOffer() {
    // An open offer popup, a dimmed screen or a held popup queue is each enough to make the offer
    // wait.
    return !IsViewOpened() && Shared<DimmedScreens>().count == 0 && !UpgradeWatcher::IsHeld();
}

// `SetOwner` has to come before this; without an owner nothing is subscribed and the button stays
// asleep.
void NoAdsButton::Init() {
    if (_owner) _owner->OfferShown.Subscribe(this, &NoAdsButton::OnFirstOffer);
}

void NoAdsButton::Destroy() {
    Object().Destroy();
}

void NoAdsButton::Show() {
    // Ends a pop still under way, so that two tweens do not pull the scale in opposite directions.
    _pop.Kill();
    _pop = DoPopUp(Object(), {.target = kOne});
    // Sets when `OnFrame` will ask to hide again. With an icon time of 120 and a respawn time of
    // 300, a button shown at 0 asks to hide at 120 and to return at 420.
    _nextStateChangeTime = Time::Now() + Ruvel::InappAdsFreeTicketsIconTime();
}

// The object is left active, because `OnFrame` has to keep counting until the button is due back.
void NoAdsButton::Hide() {
    _pop.Kill();
    _pop = DoPopDown(Object());
    _nextStateChangeTime = Time::Now() + Ruvel::InappAdsFreeTicketsIconRespawn();
}

void NoAdsButton::OnCreated() {
    _setup.button->OnClick.Subscribe(this, [this] {
        if (_owner) _owner->ShowOffer();
    });
}

void NoAdsButton::OnFirstFrame() {
    if (SaveFile::Instance().InAppsSaveData.NoAdsBought) {
        _shouldBeVisible = false;
        // Tells the manager that the place is free, so the ticket button can take it if it wants
        // to.
        HideRequest.Invoke();
        _setup.button->OnClick.UnsubscribeAll(this);
    }
    // Asleep until `OnFirstOffer` wakes it.
    Object().SetActive(false);
}

void NoAdsButton::OnFrame() {
    if (Time::Now() < _nextStateChangeTime) return;
    _shouldBeVisible = !_shouldBeVisible;
    // Stops the clock until `Show` or `Hide` sets the next time, so one change of state raises one
    // request.
    _nextStateChangeTime = std::numeric_limits<double>::infinity();
    if (_shouldBeVisible) {
        ShowRequest.Invoke();
    } else {
        HideRequest.Invoke();
    }
}

void NoAdsButton::OnDestroyed() {
    // Cleared before the request, so that whoever asks `ShouldBeVisible` during it no longer
    // counts this button.
    _shouldBeVisible = false;
    HideRequest.Invoke();
}

void NoAdsButton::OnFirstOffer() {
    // Later popups of the offer must not restart the icon's cycle, so the first one ends the
    // subscription.
    if (_owner) _owner->OfferShown.UnsubscribeAll(this);
    Object().SetActive(true);
    _shouldBeVisible = true;
    ShowRequest.Invoke();
}

void RvTicketsButton::Show() {
    _pop.Kill();
    // Grows from the current scale, so a button caught halfway through hiding turns back without a
    // jump. `OnCreated` sets the zero it starts from.
    _pop = DoPopUp(Object(), {.target = kOne, .fromZero = false});
}

void RvTicketsButton::Hide() {
    _pop.Kill();
    _pop = DoPopDown(Object());
}

void RvTicketsButton::OnCreated() {
    Object().SetLocalScale(kZero);
    _setup.button->OnClick.Subscribe(this, [this] {
        if (_owner) _owner->ShowOffer();
    });
    // `RvTicketsOffer::Bind` wakes it through `Init`, once the price and the reward are known.
    Object().SetActive(false);
}

void RvTicketsButton::OnFrame() {
    // Requests are raised when the wish changes, not on each frame: running out of tickets asks to
    // show once, and getting some asks to hide once. `_shouldBeVisible` holds the wish, which may
    // be true while the no-ads button has the place.
    const bool hasTickets = Shared<RvTicketsSO>().Value() > 0;
    if (!hasTickets && !_shouldBeVisible && SaveFile::Instance().TicketsTutorialSaveData.RvTicketsTutorCompleted &&
        _owner && _owner->ProductInitialized()) {
        _shouldBeVisible = true;
        ShowRequest.Invoke();
    } else if (hasTickets && _shouldBeVisible) {
        _shouldBeVisible = false;
        HideRequest.Invoke();
    }
}

void InAppsButtonsManager::OnCreated() {
    // Registered on creation because the offers look the manager up in their first frame.
    Shared<BaseRefSO<InAppsButtonsManager>>().SetComponent(this);
    if (NoAdsButton* noAds = GetNoAdsButton()) {
        noAds->ShowRequest.Subscribe(this, &InAppsButtonsManager::OnNoAdsShowRequest);
        noAds->HideRequest.Subscribe(this, &InAppsButtonsManager::OnNoAdsHideRequest);
    }
    if (RvTicketsButton* tickets = GetRvTicketsButton()) {
        tickets->ShowRequest.Subscribe(this, &InAppsButtonsManager::OnTicketsShowRequest);
        tickets->HideRequest.Subscribe(this, [this] {
            if (RvTicketsButton* button = GetRvTicketsButton()) button->Hide();
        });
    }
    Shared<OnSkinsHouseChangingEvent>().Subscribe(this, &InAppsButtonsManager::OnCovered);
    Shared<DioramasVisibilityChangedEvent>().Subscribe(this, &InAppsButtonsManager::OnCovered);
}

void InAppsButtonsManager::OnNoAdsShowRequest() {
    if (NoAdsButton* noAds = GetNoAdsButton()) noAds->Show();
    // The ticket button gives way but keeps its wish, which `OnNoAdsHideRequest` reads to bring it
    // back.
    if (RvTicketsButton* tickets = GetRvTicketsButton(); tickets && tickets->ShouldBeVisible()) tickets->Hide();
}

void InAppsButtonsManager::OnNoAdsHideRequest() {
    if (NoAdsButton* noAds = GetNoAdsButton(); noAds && noAds->Object().IsActive()) noAds->Hide();
    if (RvTicketsButton* tickets = GetRvTicketsButton(); tickets && tickets->ShouldBeVisible()) tickets->Show();
}

void InAppsButtonsManager::OnTicketsShowRequest() {
    const NoAdsButton* noAds = GetNoAdsButton();
    // The request is not lost: the ticket button still wants to show, and does when no-ads leaves
    // the place.
    if (noAds && noAds->ShouldBeVisible()) return;
    if (RvTicketsButton* tickets = GetRvTicketsButton()) tickets->Show();
}

void InAppsButtonsManager::OnCovered(bool isOpen) {
    CanvasGroup& group = *_setup.canvasGroup;
    // Alpha alone would leave invisible buttons that still take clicks, so input is switched along
    // with it. The objects stay active, and their timers run on underneath.
    group.SetAlpha(isOpen ? 0 : 1);
    group.SetInteractable(!isOpen);
    group.SetBlocksInput(!isOpen);
}

bool NoAdsOffer::ProductInitialized() const {
    return _product && _product->IsBound();
}

// Serves both the schedule and a click on the HUD's button; a click does not move the schedule.
// The callback holds its own handle to the product, so it does not depend on this offer still
// being there.
void NoAdsOffer::ShowOffer() {
    // Until the store has listed it there is no price to show, and nothing to buy.
    InAppOfferView* view = View();
    if (!view || view->IsOpened() || !ProductInitialized()) return;
    view->ShowDefault(*this, _setup.settings, _product->Price(), Ruvel::InappAdsFreeTicketsGet(), [product = _product] {
        if (product) product->InitiatePurchase();
    });
}

void NoAdsOffer::CloseOffer() {
    if (InAppOfferView* view = View()) view->TryClose(*this);
}

void NoAdsOffer::OnCreated() {
    // An offer created again in the same process leaves the schedule as it is.
    if (std::exchange(Shared<NoAdsDayCheck>().completed, true)) return;
    InAppsSaveData& save = SaveFile::Instance().InAppsSaveData;
    if (DaysSince(save.LastNoAdsOfferDate) > 0) {
        // On a new day the offer waits for one more interstitial: with 7 watched so far it falls
        // due at 8, not at the start.
        save.ShowNoAdsOfferInterstitialIndex = SaveFile::Instance().watchedInterIndex + 1;
    }
}

void NoAdsOffer::OnFirstFrame() {
    if (InAppsButtonsManager* buttons = Shared<InAppsButtonsManagerRefSO>().Instance().Get()) {
        _noAdsButton = buttons->GetNoAdsButton();
    }
    if (_noAdsButton) {
        _noAdsButton->SetOwner(*this);
        // This switch takes away the icon alone; the popup's schedule goes on without it.
        if (!Ruvel::InappEnableAdsFreeUiIcon()) _noAdsButton->Destroy();
    }
    // Destroying the offer takes the button with it, through `OnDestroyed`.
    if (IsRemoved()) {
        Object().Destroy();
        return;
    }
    BindWhenShopIs(*this, &NoAdsOffer::Bind);
}

void NoAdsOffer::OnFrame() {
    SaveFile& save = SaveFile::Instance();
    InAppsSaveData& inApps = save.InAppsSaveData;
    // The threshold is a minimum, so an offer that falls due while the screen is busy stays due
    // and comes on the first free frame.
    if (save.watchedInterIndex < inApps.ShowNoAdsOfferInterstitialIndex || !ProductInitialized()) return;
    if (!IsFreeForOffer()) return;
    ShowOffer();
    inApps.LastNoAdsOfferDate = Today();
    // Counted from the adverts watched now, not from the old threshold, so a late popup is not
    // followed at once by another. With 8 watched and a respawn of 5 the next is due at 13.
    inApps.ShowNoAdsOfferInterstitialIndex = save.watchedInterIndex + Ruvel::InappEnableAdsFreePopupRespawn();
    OfferShown.Invoke();
}

void NoAdsOffer::OnDestroyed() {
    if (_noAdsButton) _noAdsButton->Destroy();
}

// Needs an initialized shop, which `BindWhenShopIs` sees to. Products that contain no-ads are
// watched as well, since buying one of them also has to end this offer.
void NoAdsOffer::Bind() {
    const Shop& shop = *Shared<ShopRefSO>().Instance();
    _product = shop.GetProduct(_setup.androidProductId);
    _product->Purchased.Subscribe(this, &NoAdsOffer::OnAnyPurchased);
    for (const std::string& id : _setup.androidProductsContainingNoAdsId) {
        Product& product = shop.GetProduct(id);
        _productsContainingNoAds.emplace_back(product);
        product.Purchased.Subscribe(this, &NoAdsOffer::OnAnyPurchased);
    }
    if (_noAdsButton && Ruvel::InappEnableAdsFreeUiIcon()) _noAdsButton->Init();
}

void NoAdsOffer::OnAnyPurchased() {
    // The event does not say what was bought; the save does. It must therefore have `NoAdsBought`
    // set by the time `Purchased` fires, or the offer stays.
    if (IsRemoved()) Object().Destroy();
}

bool NoAdsOffer::IsRemoved() {
    // Turning the popup off remotely counts as removal too, and takes the icon along.
    return SaveFile::Instance().InAppsSaveData.NoAdsBought || !Ruvel::InappEnableAdsFreePopup();
}

bool RvTicketsOffer::ProductInitialized() const {
    return _product && _product->IsBound();
}

void RvTicketsOffer::ShowOffer() {
    InAppOfferView* view = View();
    if (!view || view->IsOpened() || !ProductInitialized()) return;
    view->ShowDefault(*this, _setup.settings, _product->Price(), _reward, [product = _product] {
        if (product) product->InitiatePurchase();
    });
}

void RvTicketsOffer::CloseOffer() {
    if (InAppOfferView* view = View()) view->TryClose(*this);
}

void RvTicketsOffer::OnCreated() {
    InAppsSaveData& save = SaveFile::Instance().InAppsSaveData;
    // -1 marks a schedule that has not been set yet. The first threshold is the frequency itself,
    // so a frequency of 10 brings the first offer at 10 watched videos; a saved threshold is kept.
    if (save.ShowRvTicketsOfferRewardedIndex == -1) {
        save.ShowRvTicketsOfferRewardedIndex = Ruvel::TicketStandartPopupFrequency();
    }
}

void RvTicketsOffer::OnFirstFrame() {
    if (InAppsButtonsManager* buttons = Shared<InAppsButtonsManagerRefSO>().Instance().Get()) {
        _rvTicketsButton = buttons->GetRvTicketsButton();
    }
    if (_rvTicketsButton) {
        _rvTicketsButton->SetOwner(*this);
        // Affects the button alone, while the switch below removes the offer and its button
        // together.
        if (!Ruvel::EnableTicketSpecialOfferPopup()) _rvTicketsButton->Destroy();
    }
    if (!Ruvel::EnableTicketStandartPopup()) {
        Object().Destroy();
        return;
    }
    BindWhenShopIs(*this, &RvTicketsOffer::Bind);
}

void RvTicketsOffer::OnFrame() {
    SaveFile& save = SaveFile::Instance();
    if (save.watchedRvIndex < save.InAppsSaveData.ShowRvTicketsOfferRewardedIndex || !ProductInitialized()) return;
    if (!IsFreeForOffer()) return;
    ShowOffer();
    // With 12 videos watched and a frequency of 10 the next popup is due at 22, however long this
    // one had to wait.
    save.InAppsSaveData.ShowRvTicketsOfferRewardedIndex = save.watchedRvIndex + Ruvel::TicketStandartPopupFrequency();
    OfferShown.Invoke();
}

void RvTicketsOffer::OnDestroyed() {
    if (_rvTicketsButton) _rvTicketsButton->Destroy();
}

void RvTicketsOffer::Bind() {
    _product = Shared<ShopRefSO>().Instance()->GetProduct(_setup.settings.AndroidProductId);
    const auto& rewards = _product->Rewards();
    // The pack may hold other rewards in any order; the first that gives tickets supplies the
    // amount shown.
    const auto tickets = std::ranges::find_if(
        rewards, [](const Reward* reward) { return dynamic_cast<const IRvTicketsReward*>(reward) != nullptr; });
    if (tickets == rewards.end()) {
        // A pack without tickets is an error in the content, reported here instead of being
        // offered as "+0".
        throw std::logic_error("The ticket pack " + _setup.settings.AndroidProductId + " brings no tickets");
    }
    _reward = dynamic_cast<const IRvTicketsReward*>(*tickets)->Amount();
    // Comes last, so the button cannot open the popup before `_reward` is set.
    if (_rvTicketsButton) _rvTicketsButton->Init();
}

}  // namespace ads
