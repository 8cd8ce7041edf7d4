/*
 * Runs the popup that sells the paid offers, from opening a layout to handing the click on the buy
 * button to the offer that asked. A show call goes through `TryOpen`, which picks the window by
 * its type, takes the popup for one owner and holds the popup queue; the window is then filled
 * with texts and prices. Buying, the cross, the background and the owner's own request all end in
 * `Close`, which undoes what `TryOpen` set up. `Opened` and `Closed` frame that span, and the
 * interstitials' locker follows them.
 */
#include "ads/inapp/InAppOfferView.h"

#include <fmt/format.h>

#include "ads/service/AdvertPacing.h"
#include "core/common/NumberText.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/popups/CloseBackground.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ads {
namespace {

// An id without a localization is shown as it is, so a missing text can be seen on screen by its
// id.
std::string TextOf(const std::string& id) {
    std::string text;
    return Shared<LocalizerSyncer>().GetLocalizationById(id, text) ? text : id;
}

}  // namespace

// Negative time counts as zero, and hours do not wrap into days: 3725 gives "01:02:05" and 90000
// gives "25:00:00".
std::string CountdownText(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Raises `_isShown` first, so that a pop-down still running from the last `Close` does not switch
// the reopened window off. The buy button has to be enabled again here because `Close` disables
// it.
void InAppOfferWindow::Show() {
    _isShown = true;
    Object().SetActive(true);
    // On the unscaled clock, as the rating prompt that may follow it pauses the game's.
    DoPopUp(Object(), {.target = kOne, .fromZero = false}).SetUnscaled();
    BuyButton().Object().SetActive(true);
    BuyButton().SetInteractable(true);
}

void InAppOfferWindow::Close() {
    _isShown = false;
    // Disabled before the pop-down starts, so a second click on the shrinking window cannot buy
    // again.
    BuyButton().SetInteractable(false);
    // Left to the game's clock, a pause that came as it closed, such as the rating prompt's, would keep it over
    // whatever opens next.
    DoPopDown(Object()).SetUnscaled().OnComplete([this] {
        // The window may have been shown again before the pop-down ended; then it has to stay
        // active.
        if (!_isShown) Object().SetActive(false);
    });
}

void InAppOfferWindow::OnCreated() {
    _base.buyButton->OnClick.Subscribe(this, [this] { BuyButtonClicked.Invoke(); });
}

void DefaultOfferWindow::FillVisuals(const std::string& price, int reward, const DefaultOfferSettings& settings) {
    _setup.title->SetText(TextOf(settings.Title));
    _setup.mainImage->SetSprite(settings.Sprite);
    _setup.rewardIcon->SetSprite(settings.RewardIcon);
    _setup.rewardAmount->SetText(fmt::format("+{}", reward));
    _setup.description->SetText(TextOf(settings.Description));
    _setup.price->SetText(price);
}

void StarterPackOfferWindow::FillVisuals(const std::string& price, bool isGirl,
                                         const StarterPackOfferSettings& settings,
                                         const std::string& replacementPrice) {
    // The picture is chosen anew on each call, since the hero's skin can change between openings.
    // Without a girl's picture in the settings the main one serves both.
    _setup.mainImage->SetSprite(isGirl && settings.RenderGirl ? settings.RenderGirl : settings.Sprite);
    const bool firstFill = !std::exchange(_visualsFilled, true);
    if (!replacementPrice.empty()) {
        _setup.price->SetText(price);
        _setup.replacementPrice->Object().SetActive(true);
        _setup.replacementPrice->SetText(replacementPrice);
    } else if (firstFill) {
        _setup.replacementPrice->Object().SetActive(false);
        _setup.price->SetText(price);
    }
    // What follows comes from the settings and the pack's rewards, and is written once for the
    // life of the window.
    if (!firstFill) return;

    _extraAttentionTime = settings.LimitedOfferExtraAttentionTime;
    _setup.title->SetText(TextOf(settings.Title));
    _setup.description->SetText(TextOf(settings.Description));
    // The reward's interface decides which label gets the amount, so the order of the rewards does
    // not matter. Two rewards of one kind would share a label, and the later would overwrite the
    // earlier.
    for (const Reward* reward : _setup.rewards) {
        if (const auto* tickets = dynamic_cast<const IRvTicketsReward*>(reward)) {
            _setup.ticketsReward->SetText(fmt::format("+{}", tickets->Amount()));
        } else if (const auto* money = dynamic_cast<const IMoneyReward*>(reward)) {
            _setup.moneyReward->SetText("+$" + PrettifyNumber(money->Amount()));
        } else if (const auto* nuggets = dynamic_cast<const IGoldNuggetsReward*>(reward)) {
            _setup.nuggetsReward->SetText(fmt::format("+{}", nuggets->Amount()));
        }
    }
}

void StarterPackOfferWindow::OnFrame() {
    const float timeLeft = SaveFile::Instance().InAppsSaveData.StarterPackTimeLeft;
    // The fraction is cut off, so the sale counts as over here as soon as less than one whole
    // second is left: 0.9 gives 0.
    const int seconds = int(timeLeft);
    if (seconds > 0) {
        // The text is rebuilt when the whole second changes, not on each frame.
        if (std::exchange(_lastTimeLeft, seconds) != seconds) _setup.timeLeft->SetText(CountdownText(seconds));
        if (timeLeft < _extraAttentionTime && !std::exchange(_extraAttentionUsed, true)) {
            _setup.timeLeft->SetTint(_setup.attentionTimeLeftColor);
        }
    } else if (_setup.salePin->IsActive()) {
        // The pin's own active state marks this as still to be done, so the timer and the pin are
        // hidden once.
        _setup.timeLeftParent->SetActive(false);
        _setup.salePin->SetActive(false);
    }
}

void InAppOfferView::ShowDefault(const Component& owner, const DefaultOfferSettings& settings, const std::string& price,
                                 int reward, Action buyAction) {
    auto* window = dynamic_cast<DefaultOfferWindow*>(TryOpen(owner, InAppOfferType::Default, std::move(buyAction)));
    if (!window) return;
    // Reopened with the same offer, it keeps what it showed.
    if (std::exchange(_offerSettings, &settings) != &settings) window->FillVisuals(price, reward, settings);
}

void InAppOfferView::ShowStarterPack(const Component& owner, const StarterPackOfferSettings& settings, bool isGirl,
                                     const std::string& price, Action buyAction, const std::string& replacementPrice) {
    auto* window =
        dynamic_cast<StarterPackOfferWindow*>(TryOpen(owner, InAppOfferType::StarterPack, std::move(buyAction)));
    if (!window) return;
    window->FillVisuals(price, isGirl, settings, replacementPrice);
    // Recorded so that the next default offer sees a different address and fills its window.
    _offerSettings = &settings;
}

void InAppOfferView::TryClose(const Component& owner) {
    if (IsOwner(owner)) Close();
}

void InAppOfferView::OnCreated() {
    for (const Handle<InAppOfferWindow>& window : _setup.windows) {
        window->Object().SetActive(false);
        // `Show` pops up without starting from zero, so the scale is set to zero here for the
        // first opening to grow from nothing.
        window->Object().SetLocalScale(kZero);
        window->CloseButton().OnClick.Subscribe(this, &InAppOfferView::Close);
    }
    _setup.closeBackground->Button().OnClick.Subscribe(this, &InAppOfferView::Close);
}

// Returns null and changes nothing when the popup is taken, so the refused caller's action is
// dropped. The search comes before any state is set: a missing layout throws with the popup still
// free.
InAppOfferWindow* InAppOfferView::TryOpen(const Component& owner, InAppOfferType type, Action buyAction) {
    if (_isOpened) return nullptr;
    const auto found = std::ranges::find_if(
        _setup.windows, [type](const Handle<InAppOfferWindow>& window) { return window && window->Type() == type; });
    if (found == _setup.windows.end()) throw std::logic_error("The offers' popup has no window for this layout");

    _isOpened = true;
    _owner = &owner;
    _activeWindow = *found;
    // Made for each opening and taken back in `Close`; left in place, one click would call `OnBuy`
    // once per past opening.
    _activeWindow->BuyButtonClicked.Subscribe(this, &InAppOfferView::OnBuy);
    _activeWindow->Show();
    _setup.closeBackground->Show();
    _queue = UpgradeWatcher::HoldForWindow();
    _buyAction = std::move(buyAction);
    Opened.Invoke();
    return _activeWindow.Get();
}

void InAppOfferView::OnBuy() {
    // The purchase's answer comes later, through its card; the popup does not wait for it.
    if (const Action buy = _buyAction) buy();
    Close();
}

void InAppOfferView::Close() {
    // Several paths lead here, and one may follow another, as when the purchase closes the popup
    // before `OnBuy` does. The exchange lets the first through, so `Closed` fires once per
    // opening.
    if (!std::exchange(_isOpened, false)) return;
    _owner = nullptr;
    _buyAction = nullptr;
    _queue.Release();
    _setup.closeBackground->Hide();
    // `_activeWindow` is kept after closing, so `ActiveWindow()` goes on returning the last window
    // used.
    if (_activeWindow) {
        _activeWindow->BuyButtonClicked.UnsubscribeAll(this);
        _activeWindow->Close();
    }
    Closed.Invoke();
}

void InAppOfferInterstitialsLocker::OnCreated() {
    _setup.view->Opened.Subscribe(this, [this] { SetLocked(true); });
    _setup.view->Closed.Subscribe(this, [this] { SetLocked(false); });
}

void InAppOfferInterstitialsLocker::SetLocked(bool locked) {
    const Handle<InterstitialController> controller = Shared<InterstitialControllerRefSO>().Instance();
    // There may be no interstitial controller in play, and then there is nothing to hold back.
    if (!controller) return;
    if (locked) {
        controller->AddLocker(*this);
    } else {
        controller->RemoveLocker(*this);
    }
}

}  // namespace ads
