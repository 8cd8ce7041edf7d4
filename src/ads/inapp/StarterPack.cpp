/*
 * Runs a timed sale of one pack, from the saved end time to its purchase or expiry. The offer
 * settles the end when created, hands itself to the HUD button on its first frame, and binds the
 * shop's cards once the shop is initialized; from then on each of its frames passes the time left
 * to the button and the card. The save record is the state they share: bought, sale active, ended
 * and time left. The offer writes it in OnCreated, ahead of the first frame in which the holder
 * picks the card to hide.
 */
#include "ads/inapp/StarterPack.h"

#include <fmt/format.h>

#include "ads/inapp/InAppOfferView.h"
#include "ads/inapp/InAppPromoter.h"
#include "ads/shop/Shop.h"
#include "core/common/NumberText.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/skins/PlayerSkinChanger.h"
#include "platform/WallClock.h"

namespace ads {
namespace {

InAppsSaveData& Saved() {
    return SaveFile::Instance().InAppsSaveData;
}

InAppOfferView* View() {
    return Shared<InAppOfferViewRefSO>().Instance().Get();
}

platform::DateTime UtcNow() {
    return Shared<platform::WallClock>().UtcNow();
}

bool WearsGirlSkin() {
    const meta::PlayerSkinChanger* hero = Shared<Scenes>().Find<meta::PlayerSkinChanger>();
    return hero && hero->IsGirl();
}

/// Pulses a countdown that is nearly out, and turns it red.
Tween DrawAttention(Text& countdown, Color color, float scale, float duration) {
    countdown.SetTint(color);
    // The loop has no end of its own, so both callers guard this with a flag that lets it start
    // once.
    return countdown.Object()
        .ScaleTo(scale, duration)
        .SetLoops(kForever, Loop::BackAndForth)
        .SetEase(Ease::InOutQuad)
        .SetUnscaled();
}

}  // namespace

std::string SaleEndText(platform::DateTime end) {
    // Fractions of a second are cut: 47105.9 seconds into the day gives 13:05:05.
    // StarterPackOffer::OnCreated parses this text on later starts, so the format must stay one
    // that DateTime::Parse reads.
    const auto time = std::chrono::hh_mm_ss(std::chrono::duration_cast<std::chrono::seconds>(end.TimeOfDay()));
    return fmt::format("{} {:02}:{:02}:{:02}", end.DateText(), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

void StarterPackProduct::BindProduct() {
    // The remote amounts go into the rewards before the labels below read them.
    LoadAmounts();
    Product::BindProduct();
    if (!IsBound()) return;
    // GiveReward hides the no-ads card at the moment of purchase; this covers a pack whose
    // purchase the store already reports as active.
    if (IsNonConsumable() && Shared<platform::Store>().FindProduct(CurrentStoreProductId())->isPurchaseActive &&
        _setup.noAdsProduct) {
        _setup.noAdsProduct->Object().SetActive(false);
    }
    for (const Reward* reward : Rewards()) {
        if (const auto* tickets = dynamic_cast<const IRvTicketsReward*>(reward)) {
            _setup.ticketsRewardText->SetText("+" + PrettifyNumber(tickets->Amount()));
        } else if (const auto* money = dynamic_cast<const IMoneyReward*>(reward)) {
            _setup.moneyRewardText->SetText("+" + PrettifyNumber(money->Amount()));
        } else if (const auto* nuggets = dynamic_cast<const IGoldNuggetsReward*>(reward)) {
            _setup.nuggetsRewardText->SetText("+" + PrettifyNumber(nuggets->Amount()));
        }
    }
}

void StarterPackProduct::LoadAmounts() const {
    std::vector<Reward*> rewards = Rewards();
    // The list holds pointers, so SetAmount below reaches the rewards of both cards although the
    // method is const.
    if (_setup.replacementProduct) std::ranges::copy(_setup.replacementProduct->Rewards(), std::back_inserter(rewards));
    for (Reward* reward : rewards) {
        if (auto* tickets = dynamic_cast<RvTicketsReward*>(reward)) {
            tickets->SetAmount(Ruvel::StarterPackRvTickets());
        } else if (auto* money = dynamic_cast<MoneyReward*>(reward)) {
            money->SetAmount(Ruvel::StarterPackCash());
        } else if (auto* nuggets = dynamic_cast<GoldNuggetsReward*>(reward)) {
            nuggets->SetAmount(Ruvel::StarterPackNuggets());
        }
    }
}

void StarterPackProduct::GiveReward(bool fromRestore) {
    // Set before the base call, so whatever that call sets off already sees the pack as bought;
    // StarterPackOffer::OnPurchased ends the offer on this flag alone.
    Saved().StarterPackBought = true;
    // The card wears the pack's skins: the hero's and his horse's alike.
    Product::GiveReward(fromRestore);
    if (_setup.noAdsProduct) _setup.noAdsProduct->Object().SetActive(false);
    HideCard();
}

void StarterPackProduct::UpdateTimeLeft(float timeLeft, float limitedOfferExtraAttentionTime) {
    const int seconds = int(timeLeft);
    // Called every frame, but the text is rewritten only when the whole second changes: 59.9 and
    // 59.1 both count as 59. The initial -1 makes the first call write.
    if (std::exchange(_lastTimeLeft, seconds) != seconds) _setup.timeLeft->SetText(CountdownText(seconds));
    // The exchange runs only once the time is under the threshold, so the flag is not used up by
    // earlier frames.
    if (timeLeft <= limitedOfferExtraAttentionTime && !std::exchange(_extraAttentionUsed, true)) {
        DrawAttention(*_setup.timeLeft, _setup.attentionTimeLeftColor, _setup.attentionTimeLeftScale,
                      _setup.attentionScaleDuration);
    }
    if (timeLeft <= 0) ChangeProduct();
}

void StarterPackProduct::EnableLimitedView() {
    _setup.timeLeftParent->SetActive(true);
    _setup.extraPrice->Object().SetActive(true);
    _setup.salePin->SetActive(true);
    _setup.extraPrice->SetText(ReplacementPrice());
    // A sale that ended before the card was bound gets no UpdateTimeLeft, since the offer's
    // OnFrame stops at the ended flag. The swap of cards has to happen here instead.
    if (Saved().StarterPackTimeLeft <= 0) ChangeProduct();
}

void StarterPackProduct::ChangeProduct() {
    // The card is put away rather than destroyed: a purchase of it that the store has yet to deliver is still granted
    // through it.
    HideCard();
    if (_setup.replacementProduct) _setup.replacementProduct->Object().SetActive(true);
}

std::string StarterPackProduct::ReplacementPrice() const {
    return _setup.replacementProduct ? _setup.replacementProduct->Price() : "";
}

void StarterPackProduct::OnCreated() {
    Product::OnCreated();
    _setup.timeLeftParent->SetActive(false);
    _setup.extraPrice->Object().SetActive(false);
    _setup.salePin->SetActive(false);
}

void StarterPacksHolder::OnFirstFrame() {
    if (Saved().StarterPackBought) return RemoveBoth();
    for (const Handle<Product>& card : {_setup.starterPack, _setup.expensiveStarterPack}) {
        card->Purchased.Subscribe(this, &StarterPacksHolder::RemoveBoth);
        card->Restored.Subscribe(this, &StarterPacksHolder::RemoveBoth);
    }
    // Without a sale the other card sells at its normal price; during one, this waits to take its place at the end.
    if (!Saved().StarterPackSaleActive || !Saved().StarterPackEnded) {
        _setup.expensiveStarterPack->Object().SetActive(false);
    }
}

void StarterPacksHolder::RemoveBoth() {
    for (const Handle<Product>& card : {_setup.starterPack, _setup.expensiveStarterPack}) {
        if (card) card->Object().SetActive(false);
    }
}

void StarterPackButton::Construct(IOfferOwner& offerOwner, const StarterPackOfferSettings& settings) {
    _offerOwner = offerOwner;
    // Kept by address: the settings must live for as long as the button reads them. The offer
    // passes its own member.
    _settings = &settings;
}

void StarterPackButton::Init() {
    _setup.button->OnClick.Subscribe(this, [this] {
        if (_offerOwner) _offerOwner->ShowOffer();
    });
    InAppsSaveData& saved = Saved();
    if (SaveFile::Instance().currentSessionIndex > 0) saved.StarterPackButtonUnlocked = true;
    if (saved.StarterPackButtonUnlocked) Show();
    if (saved.StarterPackTimeLeft <= 0 || saved.StarterPackBought) Destroy();
}

void StarterPackButton::UpdateTimeLeft(float timeLeft) {
    const int seconds = int(timeLeft);
    if (std::exchange(_lastTimeLeft, seconds) != seconds) _setup.timeLeft->SetText(CountdownText(seconds));
    const float attention = _settings ? _settings->LimitedOfferExtraAttentionTime : 0;
    if (timeLeft <= attention && !std::exchange(_extraAttentionUsed, true)) {
        DrawAttention(*_setup.timeLeft, _setup.attentionTimeLeftColor, _setup.attentionTimeLeftScale,
                      _setup.attentionScaleDuration);
    }
    if (timeLeft <= 0) Destroy();
}

void StarterPackButton::Show() {
    // Show kills the running pop, and the completion of the pop-down is what destroys the button,
    // so a button on its way out must not be shown again.
    if (_destroying) return;
    Object().SetActive(true);
    _pop.Kill();
    _pop = DoPopUp(Object(), {.target = kOne});
}

void StarterPackButton::Destroy() {
    // The end of the countdown and the offer's own destruction can both lead here; the second call
    // does nothing.
    if (std::exchange(_destroying, true)) return;
    _setup.button->SetInteractable(false);
    // A button that never came out has nothing to pop down and goes at once.
    if (!Object().IsActive()) return Object().Destroy();
    _pop.Kill();
    _pop = DoPopDown(Object()).OnComplete([this] { Object().Destroy(); });
}

void StarterPackButton::OnCreated() {
    Object().SetActive(false);
    Shared<ProgressEvent>().Subscribe(this, &StarterPackButton::OnProgress);
}

void StarterPackButton::OnProgress(const std::string& key) {
    // Without settings, before Construct, there is no key to compare with. Once unlocked, further
    // events must not replay the pop-up.
    if (!_settings || key != _settings->ButtonUnlockProgress || Saved().StarterPackButtonUnlocked) return;
    Unlock();
}

void StarterPackButton::Unlock() {
    Saved().StarterPackButtonUnlocked = true;
    Show();
}

bool StarterPackOffer::ProductInitialized() const {
    return _product && _product->IsBound();
}

void StarterPackOffer::ShowOffer() {
    InAppOfferView* view = View();
    if (!view || view->IsOpened() || !ProductInitialized()) return;
    // After the sale there is no higher price to compare with, so none is passed.
    const std::string replacement = Saved().StarterPackEnded ? "" : _product->ReplacementPrice();
    // The purchase callback holds its own handle to the card and does nothing if the card has gone
    // by the time it is called.
    view->ShowStarterPack(
        *this, _setup.settings, WearsGirlSkin(), _product->Price(),
        [product = _product] {
            if (product) product->InitiatePurchase();
        },
        replacement);
}

void StarterPackOffer::CloseOffer() {
    if (InAppOfferView* view = View()) view->TryClose(*this);
}

void StarterPackOffer::OnCreated() {
    InAppsSaveData& saved = Saved();
    const std::string& stored = saved.StarterPackEndDateTime;
    // A blank entry means no end has been set yet, so this start decides whether there is a sale
    // and when it ends.
    if (stored.find_first_not_of(" \t") == std::string::npos) {
        saved.StarterPackSaleActive = Ruvel::IapStarterpack3DAndEverySession() && Ruvel::IapStarterpackSale24Hrs();
        // Seconds become milliseconds before the cast, which keeps fractions: 1.5 gives 1500.
        const auto duration = std::chrono::milliseconds(std::int64_t(_setup.settings.LimitedOfferDuration * 1000));
        // Without a sale the end is now, so the refresh below marks it as ended straight away.
        _endDateTime = UtcNow() + (saved.StarterPackSaleActive ? duration : std::chrono::milliseconds(0));
        saved.StarterPackEndDateTime = SaleEndText(_endDateTime);
    } else if (const std::optional<platform::DateTime> end = platform::DateTime::Parse(stored)) {
        _endDateTime = *end;
    } else {
        // An end that cannot be read is taken for a sale that is over.
        _endDateTime = UtcNow();
    }
    RefreshTimeLeft();
}

void StarterPackOffer::OnFirstFrame() {
    if (InAppsButtonsManager* buttons = Shared<InAppsButtonsManagerRefSO>().Instance().Get()) {
        _starterPackButton = buttons->GetStarterPackButton();
    }
    // Done before the check for a bought pack, and needed before Bind, where Init relies on the
    // owner and the settings.
    if (_starterPackButton) _starterPackButton->Construct(*this, _setup.settings);
    if (Saved().StarterPackBought) {
        // OnDestroyed takes the button along.
        Object().Destroy();
        return;
    }
    Shop& shop = *Shared<ShopRefSO>().Instance();
    if (shop.IsInitialized()) return Bind();
    shop.Initialized.Subscribe(this, [this] {
        // Bind must run once, or its subscriptions and the greeting would be doubled.
        Shared<ShopRefSO>().Instance()->Initialized.UnsubscribeAll(this);
        Bind();
    });
}

void StarterPackOffer::OnFrame() {
    // The flag is tested before the refresh, so the frame in which the sale runs out still passes
    // zero on. That call swaps the cards and removes the button; later frames stop here.
    if (!_initialized || Saved().StarterPackEnded) return;
    RefreshTimeLeft();
    const float timeLeft = Saved().StarterPackTimeLeft;
    if (_starterPackButton) _starterPackButton->UpdateTimeLeft(timeLeft);
    if (_product) _product->UpdateTimeLeft(timeLeft, _setup.settings.LimitedOfferExtraAttentionTime);
}

void StarterPackOffer::OnDestroyed() {
    if (_starterPackButton) _starterPackButton->Destroy();
}

void StarterPackOffer::Bind() {
    const Shop& shop = *Shared<ShopRefSO>().Instance();
    _product = dynamic_cast<StarterPackProduct*>(&shop.GetProduct(_setup.settings.ProductId));
    // The cast gives null for a card of another type, and everything after this needs the pack's
    // own methods.
    if (!_product) throw std::logic_error("The starter pack's card is no starter pack");
    _fullPriceProduct = shop.GetProduct(_setup.settings.FullPriceProductId);
    // Either card can sell the pack, so the offer listens to both.
    for (Product* card : {static_cast<Product*>(_product.Get()), _fullPriceProduct.Get()}) {
        card->Purchased.Subscribe(this, &StarterPackOffer::OnPurchased);
    }
    if (Saved().StarterPackSaleActive) _product->EnableLimitedView();
    InAppOfferView* view = View();
    if (SaveFile::Instance().currentSessionIndex > 0 && view && !view->IsOpened() && !Saved().StarterPackEnded) {
        UpgradeWatcher::Enqueue(*this, [this](Hold moment) { ShowFromQueue(std::move(moment)); });
    }
    if (InAppPromoter* promoter = Shared<InAppPromoterRefSO>().Instance().Get()) promoter->ProvideOfferOwner(*this);
    if (_starterPackButton) _starterPackButton->Init();
    // Set last, so OnFrame leaves the card and the button alone until both are ready.
    _initialized = true;
}

void StarterPackOffer::RefreshTimeLeft() {
    InAppsSaveData& saved = Saved();
    const double left = _endDateTime.SecondsSince(UtcNow());
    saved.StarterPackTimeLeft = float(std::max(left, 0.0));
    // The flag is latched: this method sets it and never clears it, even if the clock is later
    // moved back.
    if (left <= 0) saved.StarterPackEnded = true;
}

void StarterPackOffer::OnPurchased() {
    // Destroying the offer also removes the button, through OnDestroyed.
    if (Saved().StarterPackBought) Object().Destroy();
}

void StarterPackOffer::ShowFromQueue(Hold moment) {
    InAppOfferView* view = View();
    // The sale may have ended, or another offer taken the popup, while the greeting waited for its turn.
    if (!view || Saved().StarterPackEnded) return;
    ShowOffer();
    // ShowOffer may decline without saying so, and ownership of the popup tells whether it opened.
    // Keeping the moment without it would hold the queue for a closing that is not ours.
    if (!view->IsOwner(*this)) return;
    _moment = std::move(moment);
    view->Closed.Subscribe(this, [this] {
        // Unsubscribed at the first closing, so popups opened later from the button do not come
        // back here.
        if (InAppOfferView* popup = View()) popup->Closed.UnsubscribeAll(this);
        _moment.Release();
    });
}

}  // namespace ads
