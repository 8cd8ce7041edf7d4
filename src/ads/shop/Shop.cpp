/*
 * Binds the shop's cards to the store's products and runs the window around them. On its first
 * frame Shop takes the cards from ShopPanel, sets the ledger listening, and then binds at once or
 * starts the store; each later product list binds again. ShopPanel opens and closes the window and
 * leaves the choice of page to PanelsSelection, where tab 0 is the shop's list. The HUD button
 * stays hidden until the session, the save or a progress key lets it show.
 */
#include "ads/shop/Shop.h"

#include "ads/shop/PurchaseLedger.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/popups/CloseBackground.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "meta/settings/GraphicsController.h"

namespace ads {
namespace {

constexpr float kGraphicsCheckDelay = 0.5f;

void ReportShopEvent(const std::string& key, const std::string& value) {
    SaveFile& save = SaveFile::Instance();
    Analytics::Design("Shop_IAPs_daily",
                      {{"Quest_name", save.quest()}, {"Quest_index", std::to_string(save.questIndex())}, {key, value}});
}

}  // namespace

// Searches the panel's cards, which are taken over on the first frame; before that, any id throws.
Product& Shop::GetProduct(const std::string& id) const {
    for (const Handle<Product>& product : _products) {
        if (product && product->CurrentStoreProductId() == id) return *product;
    }
    throw std::logic_error("The shop sells no " + id);
}

void Shop::OnFirstFrame() {
    _products = _setup.shopPanel->Products();
    Shared<PurchaseLedger>();  // Listens before the store can deliver anything.
    platform::Store& store = Shared<platform::Store>();
    store.onProductsRetrieved.Subscribe(this, &Shop::Bind);
    if (store.IsInitialized()) {
        Bind();
    } else {
        store.Initialize();
    }
}

void Shop::Bind() {
    for (const Handle<Product>& product : _products) {
        if (!product) continue;
        if (product->CurrentStoreProductId() == _setup.noAdsId) {
            for (Reward* reward : product->Rewards()) {
                if (auto* tickets = dynamic_cast<IRvTicketsReward*>(reward)) {
                    tickets->SetAmount(Ruvel::InappAdsFreeTicketsGet());
                    break;
                }
            }
        }
        product->BindProduct();
        // A card that the store did not list is still unbound here, and the ledger passes over it.
        Shared<PurchaseLedger>().OnBound(*product);
    }
    // Set before the event, so that listeners who ask find the shop initialized. The event fires
    // after each binding, not just the first.
    _isInitialized = true;
    Initialized.Invoke();
}

void PanelButton::Select(bool isSelected) {
    _setup.image->SetSprite(isSelected ? _setup.selected : _setup.deselected);
}

// The click handler keeps the index, which stays right because tabs are only ever appended: beside
// the shop at 0, two others get 1 and 2, and a later one gets 3.
int PanelsSelection::AddTab(Tab tab) {
    const int index = Count(_tabs);
    tab.button->OnClick.Subscribe(this, [this, index] { Select(index); });
    _tabs.push_back(std::move(tab));
    // Applies the current choice again, so that the new tab starts out hidden. This also runs the
    // callbacks of the tabs already there.
    Select(_selected);
    return index;
}

// The index must be that of an existing tab. onHidden runs for each tab not chosen, even one that
// was hidden already, so it must bear repeated calls; onShown comes last, when the other pages are
// gone.
void PanelsSelection::Select(int index) {
    _selected = index;
    for (int i = 0; i < Count(_tabs); ++i) {
        const Tab& tab = _tabs[i];
        tab.look->Select(i == index);
        if (tab.header) tab.header->SetActive(i == index);
        tab.page->SetActive(i == index);
        if (i != index && tab.onHidden) tab.onHidden();
    }
    if (_tabs.at(index).onShown) _tabs[index].onShown();
}

void PanelsSelection::OnShopClick(bool fromTickets) {
    Select(0);
    if (!fromTickets) ReportShopEvent("Shop_open ", "True");
}

bool PanelsSelection::SelectNamed(std::string_view name) {
    for (int i = 0; i < Count(_tabs); ++i) {
        if (_tabs[std::size_t(i)].name != name) continue;
        Select(i);
        return true;
    }
    return false;
}

void PanelsSelection::OnTicketsClick() {
    OnShopClick(true);
    if (const Handle<ShopPanel> panel = Shared<ShopPanelRefSO>().Instance()) panel->OnTicketsClick();
}

void PanelsSelection::OnCreated() {
    // A copy, because the shop's tab does not go through AddTab: its click must also report the
    // opening. It has to be pushed first, since OnShopClick selects index 0.
    Tab shop = _setup.shop;
    _tabs.push_back(shop);
    shop.button->OnClick.Subscribe(this, [this] { OnShopClick(false); });
    for (Tab& other : _setup.others) AddTab(std::move(other));
    Select(0);
}

void ShopPanel::OpenShopWindow() {
    // On a window already open this skips the pop and the background, but the list still returns
    // to its top and may report a scroll to the end once more.
    if (!std::exchange(_isOpen, true)) {
        _setup.window->SetActive(true);
        DoPopUp(*_setup.window, {.target = kOne});
        _setup.closeBackground->Show();
    }
    _setup.scroll->SetOffset(0);
    _scrolledToBottom = false;
    // A store that could not start before may have come back.
    if (platform::Store& store = Shared<platform::Store>(); !store.IsInitialized()) store.Initialize();
    StartRoutine([]() -> Routine {
        co_await UnscaledSeconds(kGraphicsCheckDelay);
        Shared<meta::GraphicsController>().AutoSetGraphicsLevel();
    }());
}

void ShopPanel::CloseShopWindow() {
    if (!std::exchange(_isOpen, false)) return;
    _setup.closeBackground->Hide();
    DoPopDown(*_setup.window).OnComplete([this] {
        // The shop may have been opened again while it was popping down, and must then stay
        // active.
        if (!_isOpen) _setup.window->SetActive(false);
    });
}

void ShopPanel::SetShopPanelActive(bool active) {
    _setup.shopList->SetActive(active);
    if (active) _scrolledToBottom = false;
}

void ShopPanel::OnTicketsClick() {
    ScrollView& scroll = *_setup.scroll;
    _setup.ticketsWhiteBg->SetActive(true);
    // A second tap stops the scroll under way, so that two do not pull at the same list.
    _ticketsScrollTween.Kill();
    _ticketsScrollTween = scroll.ScrollTo(scroll.OffsetOf(*_setup.ticketsItem), _setup.ticketsScrollDuration)
                              .SetEase(_setup.ticketsScrollEase)
                              .OnComplete([this] {
                                  // The lambda captures nothing and takes its values as
                                  // parameters, which the coroutine keeps after the lambda itself
                                  // is gone. The wait starts when the scroll ends, so with the
                                  // default settings the highlight shows for about 1 + 2 = 3
                                  // seconds. The handle is tested again because the object may not
                                  // outlive the wait.
                                  StartRoutine([](Handle<GameObject> highlight, float duration) -> Routine {
                                      co_await UnscaledSeconds(duration);
                                      if (highlight) highlight->SetActive(false);
                                  }(_setup.ticketsWhiteBg, _setup.ticketsWhiteBgDuration));
                              });
    Analytics::SendGlobalTapClickEvent("RV_free_tickets");
}

void ShopPanel::SendOnOpenClickEvent() {
    Analytics::SendGlobalTapClickEvent("IAP_shop");
}

void ShopPanel::OnCreated() {
    _setup.window->SetActive(false);
    _setup.ticketsWhiteBg->SetActive(false);
    _setup.openShopButton->OnClick.Subscribe(this, [this] {
        SendOnOpenClickEvent();
        OpenShopWindow();
        _setup.panelsSelection->OnShopClick(false);
    });
    for (const Handle<Button>& close : _setup.closeShopButtons) {
        close->OnClick.Subscribe(this, &ShopPanel::CloseShopWindow);
    }
    _setup.closeBackground->Button().OnClick.Subscribe(this, &ShopPanel::CloseShopWindow);
    Shared<PlayerEnteredMapEvent>().Subscribe(this, &ShopPanel::CloseShopWindow);
    for (BaseEventSO<bool>* channel : std::initializer_list<BaseEventSO<bool>*>{&Shared<OnSkinsHouseChangingEvent>(),
                                                                                &Shared<MapVisibilityChangedEvent>(),
                                                                                &Shared<OnPaintingChangedEvent>()}) {
        channel->Subscribe(this, &ShopPanel::SetOpenButtonHidden);
    }
}

// Reports the end of the list once for each time the window is opened or the list is shown again.
void ShopPanel::OnFrame() {
    if (!_isOpen || _scrolledToBottom || !_setup.shopList->IsActive()) return;
    // A list that fits its view has nothing to scroll, and does not count as scrolled to the end.
    if (_setup.scroll->MaxOffset() <= 0 || !_setup.scroll->IsAtEnd()) return;
    _scrolledToBottom = true;
    // The count is kept in the save and raised before it is sent: after 4 earlier reports this one
    // says 5.
    ReportShopEvent("IAP_scroll ", std::to_string(++SaveFile::Instance().shopScrolledToBottomIndex));
}

void ShopPanel::SetOpenButtonHidden(bool hidden) {
    GameObject& button = _setup.openShopButton->Object();
    // Stops a pop still running, so that quick changes do not leave two tweens working against
    // each other on the button.
    _openButtonPop.Kill();
    if (hidden) {
        _openButtonPop = DoPopDown(button);
    } else {
        _openButtonPop = DoPopUp(button, {.target = kOne, .fromZero = false});
    }
}

void ShopBackgroundPiecesMover::OnCreated() {
    for (GameObject* child : Object().Children()) {
        if (auto* piece = child->Find<UiRect>()) StartRoutine(Drift(*piece));
    }
}

// Goals are measured from where the piece was put, not from where it is, so drifts do not add up
// and carry it away. Turns do add up, each starting from the last rotation.
Routine ShopBackgroundPiecesMover::Drift(Handle<UiRect> piece) {
    const Vec2 start = piece->AnchoredPosition();
    while (piece) {
        const float duration = _random.Range(_setup.duration.x, _setup.duration.y);
        const Quat from = piece->Object().LocalRotation();
        const Quat to = from * Euler({0, 0, _random.Range(_setup.rotation.x, _setup.rotation.y)});
        Tween turn = Tween::Progress(*piece, duration, [piece, from, to](float t) {
            if (piece) piece->Object().SetLocalRotation(glm::slerp(from, to, t));
        });
        const float angle = _random.Range(0.f, 360.f);
        // The square root spreads the factor evenly over a disc instead of crowding it at the
        // centre. A random value of 0.25 gives 0.5, and with a drawn offset of 20 the goal lies 10
        // units from the start.
        const float reach = std::sqrt(_random.Value()) * _random.Range(_setup.offset.x, _setup.offset.y);
        const Vec2 goal = start + reach * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
        co_await piece->AnchoredMoveTo(goal, duration).SetEase(Ease::Linear);
        turn.Kill();
        // Gives up at least a frame in each round, even if a move ends at once.
        co_await NextFrame();
    }
}

// Any one of the three conditions is enough, and then nothing is subscribed. With the default
// setting of 1, session index 0 must rely on the other two.
void OpenShopButton::OnCreated() {
    SaveFile& save = SaveFile::Instance();
    const bool shown = save.currentSessionIndex >= _setup.activationSessionIndex ||
                       save.InAppsSaveData.ShopButtonUnlocked || _setup.activationCondition.IsReached();
    if (shown) return;
    _setup.button->Object().SetActive(false);
    Shared<ProgressEvent>().Subscribe(this, &OpenShopButton::OnProgress);
}

void OpenShopButton::OnProgress(const std::string& key) {
    if (key != _setup.activationCondition.ProgressStep || !_setup.activationCondition.IsReached()) return;
    // Unsubscribes first, so that further progress on the key cannot pop the button up again. The
    // flag in the save then lets later sessions show it from the start.
    Shared<ProgressEvent>().UnsubscribeAll(this);
    SaveFile::Instance().InAppsSaveData.ShopButtonUnlocked = true;
    _setup.button->Object().SetActive(true);
    DoPopUp(_setup.button->Object(), {.target = kOne});
}

}  // namespace ads
