/*
 * Builds the cards of the skins shop and turns taps on them into try-ons, purchases and offers.
 * SetUp binds the selectors and fills the panels in steps, and RefreshPanel then keeps the cards
 * in line with the save, the nuggets and the tickets. A tapped card selects its skin and hands the
 * controller a callback through ShowBuyButton. OnBuyClick later runs that callback for nuggets, a
 * ticket or a video, and the card's OpenSkin records ownership, saves and refreshes its panel.
 * Opening a panel first closes the current one, which ends the try-ons made there.
 */
#include "meta/skinshouse/SkinsShop.h"

#include <algorithm>

#include "ads/service/AdsService.h"
#include "core/analytics/Analytics.h"
#include "core/currencies/Currencies.h"
#include "core/kinds/RewardedType.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/tickets/TicketsService.h"
#include "core/tuning/ProgressLists.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "level/player/Player.h"
#include "level/player/PlayerRefSO.h"
#include "meta/dioramas/DioramasRoot.h"
#include "meta/skins/PlayerSkinChanger.h"
#include "meta/skins/SkinChanger.h"

namespace meta {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kDecorationPop = 1.2f;
constexpr float kChosenTab = 1.18f;
constexpr Vec2 kCardSize{124, 164};

// Gives names the form used in analytics values: "Red Hat" becomes "Red_Hat". The text is taken by
// value, so the caller's name keeps its spaces.
std::string Underscored(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text;
}

PlayerSkinChanger* HeroChanger() {
    const Handle<level::Player> hero = Shared<level::PlayerRefSO>().Instance();
    return hero ? hero->Object().Find<PlayerSkinChanger>() : nullptr;
}

template <class TChanger>
SkinSelector::Target TargetOf() {
    // The changer is looked up anew on each call instead of being held, so a target can be bound
    // before its changer exists. Until then saved gives an empty name, and change and preview do
    // nothing.
    const auto changer = [] { return Shared<BaseRefSO<TChanger>>().Instance(); };
    return {.saved = [changer] { return changer() ? changer()->GetSavedSkinName() : std::string(); },
            .change =
                [changer](const std::string& name) {
                    if (auto found = changer()) found->Change(name);
                },
            .preview =
                [changer](const std::string& name) {
                    if (auto found = changer()) found->Preview(name);
                }};
}

SkinSelector::Target HeroTarget() {
    // The hero's saved skin is read straight from the save, so it is known even while there is no
    // hero to ask.
    return {.saved = [] { return SaveFile::Instance().playerSkin; },
            .change =
                [](const std::string& name) {
                    if (PlayerSkinChanger* changer = HeroChanger()) changer->Change(name);
                },
            .preview =
                [](const std::string& name) {
                    if (PlayerSkinChanger* changer = HeroChanger()) changer->Preview(name);
                }};
}

void Fade(CanvasGroup& group, bool shown, float seconds) {
    // Input is switched at once and only the alpha takes time, so a canvas that is fading out no
    // longer takes taps.
    group.SetInteractable(shown);
    group.SetBlocksInput(shown);
    if (seconds <= 0) {
        group.SetAlpha(shown ? 1.f : 0.f);
        return;
    }
    group.FadeTo(shown ? 1.f : 0.f, seconds).SetEase(Ease::InOutQuad);
}

std::string LocalName(const std::string& english, bool autoCorrect) {
    return Shared<core::LocalizerSyncer>().GetLocalizationByValue(english, autoCorrect);
}

core::TicketsService* Tickets() {
    return Shared<core::TicketsServiceRefSO>().Instance().Get();
}

/// A card's place on its panel, named after its skin for the prefab that fills it.
GameObject& NewCard(GameObject& parent, const std::string& skinName) {
    return UiRect::Create(parent, "Item " + skinName, UiPlace::Centered(kCardSize)).Object();
}

// A missing tickets service counts as having no ticket, which turns ticket offers into video
// offers.
bool HasTicket() {
    const core::TicketsService* tickets = Tickets();
    return tickets && tickets->HasTickets(1);
}

}  // namespace

// Selection

void SkinSelector::Select(const std::string& skinName) {
    // Selectors are default-constructed with empty functions until SetUp binds them, and calling
    // an empty std::function throws. Testing one is enough here because both target builders fill
    // all three together.
    if (!_target.change) return;
    if (IsSkinOwned(skinName)) {
        _target.change(skinName);
    } else {
        _target.preview(skinName);
    }
}

void SkinSelector::ResetToCurrentSkin() {
    // The empty name is what ends a preview. Nothing is saved here, so what the target wears by
    // the save stays as it was.
    if (_target.preview) _target.preview({});
}

// A hero's card

void SkinItem::OnCreated() {
    // Kept so that Pop always returns to the card's resting scale, even when it starts while an
    // earlier pop is still running.
    _initialScale = Object().LocalScale();
    if (_setup.click) _setup.click->OnClick.Subscribe(this, &SkinItem::OnClick);
}

void SkinItem::Init(std::string skinName, std::string progress, SkinsUIController& controller,
                    const core::UnlockListSO* unlockList, const core::PriceListSO* priceList) {
    _skinName = std::move(skinName);
    _progress = std::move(progress);
    _controller = &controller;
    _unlockList = unlockList;
    _priceList = priceList;
    // Without a key or a price list there is no price item, and Cost then gives 0. This has to be
    // set before the cost label and UpdateState below, which both ask for the cost.
    _priceItem = !_progress.empty() && priceList ? priceList->GetItem(_progress) : nullptr;
    if (_setup.cost) _setup.cost->SetText(std::to_string(Cost()));
    Relabel();
    UpdateState();
}

void SkinItem::Relabel() {
    if (_setup.name) _setup.name->SetText(LocalName(_skinName, true));
}

int SkinItem::Cost() const {
    // Only the first entry of the costs counts. No item or an empty list means 0, a price that any
    // balance from 0 up covers in CanBuy.
    return _priceItem && !_priceItem->Costs.empty() ? _priceItem->Costs.front() : 0;
}

void SkinItem::MarkAsCheapest(bool hasTickets) {
    // The mark is what ShowPurchase reads to offer the skin without nuggets. The two frames
    // exclude each other: with a ticket in hand the ticket frame shows, otherwise the video frame.
    _isCheapest = true;
    if (_setup.ticketFrame) _setup.ticketFrame->SetActive(hasTickets);
    if (_setup.rvFrame) _setup.rvFrame->Object().SetActive(!hasTickets);
}

void SkinItem::ResetCheapest() {
    _isCheapest = false;
    if (_setup.ticketFrame) _setup.ticketFrame->SetActive(false);
    if (_setup.rvFrame) _setup.rvFrame->Object().SetActive(false);
}

bool SkinItem::AlreadyBought() const {
    return IsSkinOwned(_skinName);
}

bool SkinItem::CanBuy() const {
    // A card without a key can't be bought with nuggets, whatever its price. Having exactly the
    // price is enough: 50 nuggets buy a skin that costs 50.
    return !_progress.empty() && _unlockList && _unlockList->HasCondition(_progress, true) &&
           Shared<GoldNuggetsSO>().Value() >= Cost();
}

void SkinItem::UpdateState() {
    // Both questions are virtual, so horse and house cards answer by their own rules. The ticket
    // and video frames are left alone here; MarkCheapest sets them, since they depend on the other
    // cards of the panel.
    const bool owned = AlreadyBought();
    if (_setup.button) _setup.button->SetSprite(owned || CanBuy() ? _setup.active : _setup.locked);
    // The price goes with its nugget.
    if (_setup.cost) {
        // Hiding the parent takes the nugget icon along with the number. A label without a parent
        // hides only itself.
        GameObject* row = _setup.cost->Object().Parent();
        (row ? *row : _setup.cost->Object()).SetActive(!owned);
    }
}

platform::EventParameters SkinItem::RewardedParameters() const {
    return {{"Skin_type", Underscored(_skinName)}};
}

void SkinItem::Pop() {
    core::DoPopUp(Object(), {.target = _initialScale});
}

void SkinItem::OnClick() {
    // Selecting is virtual: the hero's card and the horse's go to different selectors, and a house
    // card tries nothing on. ShowPurchase comes last and runs for owned skins too, because it also
    // takes away the button left by the card tapped before.
    SelectSkin();
    if (AlreadyBought()) Pop();
    ShowPurchase();
}

void SkinItem::ShowPurchase() {
    const bool owned = AlreadyBought();
    if (!owned && CanBuy()) {
        // The controller holds this callback, and with it a pointer to the card, until it is run,
        // replaced or cleared. Buying with nuggets goes through Buy, which checks the price again.
        Controller().ShowBuyButton(true, Cost(), false, [this] { Buy(); });
    } else if (!owned && IsCheapest()) {
        // Reached when the skin is neither owned nor affordable but is marked. The callback is
        // OpenSkin itself, so no nuggets are taken; the controller chooses between ticket and
        // video.
        Controller().ShowBuyButton(
            true, Cost(), true, [this] { OpenSkin(); }, RewardedParameters());
    } else {
        Controller().ShowBuyButton(false, 0, false, {});
    }
}

void SkinItem::Buy() {
    // The price is asked again: a second tap, or nuggets spent meanwhile, buys nothing.
    if (AlreadyBought() || !CanBuy()) return;
    // Taken before OpenSkin, whose refresh judges the other cards by what is left. With 100
    // nuggets and cards at 60 and 50, buying the first leaves 40, so the second turns locked and
    // may be offered for a video.
    Shared<GoldNuggetsSO>().Take(Cost());
    SendAnalytics();
    OpenSkin();
}

void SkinItem::SendAnalytics() {
    Analytics::Design("BuyHeroSkin", {{"Name", Underscored(_skinName)}, {"Cost", std::to_string(Cost())}});
}

void SkinItem::OpenSkin() {
    // Ownership has to come first: Select wears a skin only if it is owned, and the refresh below
    // would otherwise still count this card as a candidate for an offer.
    OwnSkin(_skinName);
    // Written at once, so that what a video or nuggets paid for is kept even if the game is closed straight away.
    SaveFile::Instance().SaveToDefaultPath();
    ResetCheapest();
    // The skin may only have been tried on so far. Now that it is owned, the same call goes
    // through change instead of preview and makes it the worn one.
    SelectSkin();
    Pop();
    Controller().ShowBuyButton(false, 0, false, {});
    // The whole panel is refreshed, not just this card, because a purchase can change which others
    // are affordable and which are cheapest. The house's version also plays its camera.
    UpdateSkins();
    Controller().SkinBought.Invoke();
}

void SkinItem::SelectSkin() {
    Controller().PlayerSelector().Select(_skinName);
}

void SkinItem::UpdateSkins() {
    Controller().RefreshPanel(SkinsUIController::Panel::Player);
}

// A horse's card

bool HorseSkinItemUI::AlreadyBought() const {
    // UpdateState, ShowPurchase and MarkCheapest all ask this method, so a coat without a key
    // shows as active, hides its price and is left out of the offers.
    return SkinItem::AlreadyBought() || Progress().empty();
}

void HorseSkinItemUI::SendAnalytics() {
    Analytics::Design("BuyHorseSkin", {{"Name", Underscored(SkinName())}, {"Cost", std::to_string(Cost())}});
}

void HorseSkinItemUI::SelectSkin() {
    Controller().HorseSelector().Select(SkinName());
}

void HorseSkinItemUI::UpdateSkins() {
    Controller().RefreshPanel(SkinsUIController::Panel::Horse);
}

// The house's decorations

void HouseVisualItem::OnCreated() {
    _initialScale = Object().LocalScale();
}

void HouseVisualItem::Unlock() {
    // The scale starts as zero and is normally read in OnCreated. If Unlock runs before that, it
    // is read here, or the pulse would end at zero size. The test uses the squared length, so it
    // catches scales shorter than 0.00001.
    if (glm::dot(_initialScale, _initialScale) < 1e-10f) _initialScale = Object().LocalScale();
    _isUnlocked = true;
    if (_setup.unlockedLook) _setup.unlockedLook(*_setup.renderer);
    core::DoPulse(Object(), {.percent = kDecorationPop, .target = _initialScale});
}

void HouseVisualSkinItem::Init(const HouseVisualSkinInfo& info, SkinsUIController& controller,
                               const core::UnlockListSO* unlockList, const core::PriceListSO* priceList) {
    _skin = info;
    // Set before the base Init, because that ends in UpdateState, which calls this class's CanBuy.
    // With the list still null, each card would first be drawn as not affordable.
    _houseUnlocks = unlockList;
    SkinItem::Init(info.Name, info.Progress, controller, unlockList, priceList);
    // What is already owned gets its look as the shop is set up, without moving the camera.
    if (AlreadyBought()) EnableVisual(false);
}

bool HouseVisualSkinItem::CanBuy() const {
    // Differs from the base in passing false to HasCondition and in leaving an empty key for the
    // unlock list to judge.
    return _houseUnlocks && _houseUnlocks->HasCondition(Progress(), false) && Shared<GoldNuggetsSO>().Value() >= Cost();
}

void HouseVisualSkinItem::OnHouseClick() {
    if (AlreadyBought()) EnableVisual(true);
    ShowPurchase();
}

void HouseVisualSkinItem::EnableVisual(bool showCam) {
    // The handles are copied into the lambda because it may run from a timer, after this call has
    // returned. A decoration that is gone by then is skipped.
    const auto unlock = [visuals = _skin.Visuals] {
        for (const Handle<HouseVisualItem>& visual : visuals) {
            if (visual) visual->Unlock();
        }
    };
    if (!showCam || !_skin.Cam) return unlock();
    _skin.Cam->SetActive(true);
    // Timers of an earlier showing are dropped, or the old one would switch the camera off in the
    // middle of the new one. No unlock is lost, since the new timer covers the same decorations.
    _camTween.Kill();
    _visualTween.Kill();
    // The decorations pop halfway through the shot: with a duration of 1.5 seconds they change at
    // 0.75 and the camera goes at 1.5, so both the locked and the unlocked look are seen.
    _visualTween = Tween::DelayedCall(Object(), _skin.CamDuration * 0.5f, unlock).SetUnscaled();
    _camTween = Tween::DelayedCall(Object(), _skin.CamDuration, [cam = _skin.Cam] {
                    if (cam) cam->SetActive(false);
                }).SetUnscaled();
}

void HouseVisualSkinItem::SendAnalytics() {
    Analytics::Design("BuyHouseSkin", {{"Name", Underscored(SkinName())}, {"Cost", std::to_string(Cost())}});
}

void HouseVisualSkinItem::UpdateSkins() {
    Controller().RefreshPanel(SkinsUIController::Panel::House);
    // Called from OpenSkin once the skin is owned, so this is where a purchase is shown in the
    // house.
    EnableVisual(true);
}

// A pack's card

void DioramaSkinItem::Init(const DioramaSkinData& pack, SkinsUIController& controller) {
    // Only the address is kept, so the pack must outlive the card. SetUp passes packs from the
    // shared catalogues.
    _pack = &pack;
    _controller = &controller;
    if (_setup.card.click) _setup.card.click->OnClick.Subscribe(this, &DioramaSkinItem::OnClick);
    Relabel();
    UpdateState();
}

bool DioramaSkinItem::AlreadyBought() const {
    return IsSkinOwned(_pack->Name);
}

void DioramaSkinItem::UpdateState() {
    const bool owned = AlreadyBought();
    if (_setup.card.button) _setup.card.button->SetSprite(owned ? _setup.card.active : _setup.card.locked);
    // The name sits in one of two places: in the locked part while the pack is not owned, on the
    // card itself afterwards.
    if (_setup.lockedParent) _setup.lockedParent->SetActive(!owned);
    if (_setup.card.name) _setup.card.name->Object().SetActive(owned);
}

void DioramaSkinItem::ShowNewPin(bool shown) {
    if (_setup.newPin) _setup.newPin->SetActive(shown);
}

bool DioramaSkinItem::NewPinShown() const {
    return _setup.newPin && _setup.newPin->IsActive();
}

void DioramaSkinItem::Relabel() {
    const std::string name = LocalName(_pack->Name, false);
    // Both texts are filled whatever the state, so UpdateState can switch between them later
    // without relabelling.
    if (_setup.card.name) _setup.card.name->SetText(name);
    if (_setup.lockedText) _setup.lockedText->SetText(name);
}

void DioramaSkinItem::OnClick() {
    // The pack is tried on whether owned or not. What follows only picks the button: none for an
    // owned pack, the dioramas screen for one that has to be won there.
    _controller->SelectPack(*_pack);
    if (AlreadyBought()) {
        core::DoPopUp(Object());
        _controller->ShowBuyButton(false, 0, false, {});
    } else {
        _controller->ShowDioramaViewButton();
    }
    if (NewPinShown()) {
        ShowNewPin(false);
        // The index is reset along with the pin, or the next refresh would show it again.
        SaveFile::Instance().dioramaSaveData.SkinPackNewPinIndex = -1;
    }
}

// Panels

void SkinPanelInfo::Show(bool shown) const {
    if (!Canvas) return;
    UiRect& rect = Canvas->Object().Get<UiRect>();
    // The canvas is made active even when hiding, and it stays active below the screen's edge
    // position afterwards; what makes a hidden panel inert is the two input switches.
    Canvas->Object().SetActive(true);
    Canvas->SetInteractable(shown);
    Canvas->SetBlocksInput(shown);
    // Only the height changes, so each panel keeps the horizontal place it was laid out with.
    rect.AnchoredMoveTo({rect.AnchoredPosition().x, shown ? YShow : YHide}, Duration).SetEase(ease);
}

// The shop

void SkinsUIController::OnCreated() {
    Wire();
    _setup.canvasGroup->SetAlpha(0);
    _setup.canvasGroup->SetInteractable(false);
    _setup.canvasGroup->SetBlocksInput(false);
    _setup.canvasGroup->Object().SetActive(false);
    // The action buttons start popped down, which matches the initial action of None and lets the
    // first offer pop its button up.
    for (GameObject* button : {_setup.buyButton.Get(), _setup.adBuyButton.Get(), _setup.ticketBuyButton.Get(),
                               _setup.showDioramaViewButton.Get()}) {
        if (button) core::PopDownAtOnce(*button);
    }
    // Stays hidden until SetUp finds the dioramas unlocked.
    if (_setup.dioramasSkinsButton) _setup.dioramasSkinsButton->SetActive(false);
    for (Panel panel : {Panel::Player, Panel::Horse, Panel::House, Panel::Dioramas}) {
        const SkinPanelInfo& info = Info(panel);
        // Panels are put at their hidden height directly, without a slide. Unlike Show, this needs
        // every panel to have a canvas.
        UiRect& rect = info.Canvas->Object().Get<UiRect>();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, info.YHide});
        info.Canvas->SetInteractable(false);
        info.Canvas->SetBlocksInput(false);
    }
}

void SkinsUIController::Wire() {
    // The order is that of the tabs and of the Panel values after None: the tab at index 0 opens
    // Player, which is 1. TabButton and the highlight in Open count on the same shift by one. A
    // shorter list of tabs simply wires fewer.
    const std::array<void (SkinsUIController::*)(), 4> opens = {
        &SkinsUIController::OnPlayerSkinsClick, &SkinsUIController::OnHorseSkinsClick,
        &SkinsUIController::OnHouseVisualClick, &SkinsUIController::OnDioramasVisualClick};
    for (std::size_t i = 0; i < _setup.tabs.size() && i < opens.size(); ++i) {
        _setup.tabs[i]->OnClick.Subscribe(this, opens[i]);
    }
    if (_setup.exitButton) _setup.exitButton->OnClick.Subscribe(this, &SkinsUIController::OnExitClick);
    // All four share one handler, which tells them apart by the active action, not by the button
    // that was tapped.
    for (GameObject* action : {_setup.buyButton.Get(), _setup.adBuyButton.Get(), _setup.ticketBuyButton.Get(),
                               _setup.showDioramaViewButton.Get()}) {
        if (auto* button = action ? action->Find<Button>() : nullptr) {
            button->OnClick.Subscribe(this, &SkinsUIController::OnBuyClick);
        }
    }
}

Button* SkinsUIController::ActionButton() const {
    GameObject* shown = ButtonOf(_activeButton);
    return shown ? shown->Find<Button>() : nullptr;
}

void SkinsUIController::OnFirstFrame() {
    Shared<core::LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &SkinsUIController::Relabel);
    StartRoutine(SetUp());
}

void SkinsUIController::OnDestroyed() {
    // The syncer is shared and may outlive the shop, so its event must not keep a pointer to it.
    Shared<core::LocalizerSyncer>().OnLanguageChanged.UnsubscribeAll(this);
}

Routine SkinsUIController::SetUp() {
    // Bound before the first wait, so that selecting works from here on. The cards come later, and
    // if a panel is opened before then its list is simply empty; the refreshes below catch up.
    _playerSkinSelector = SkinSelector(HeroTarget());
    _horseSkinSelector = SkinSelector(TargetOf<HorseSkinChanger>());
    _workersSkinSelector = SkinSelector(TargetOf<WorkerSkinChanger>());
    _trolleySkinSelector = SkinSelector(TargetOf<TrolleySkinChanger>());
    _playerHouseSkinSelector = SkinSelector(TargetOf<PlayerHouseSkinChanger>());
    co_await Seconds(0.3f);

    const core::UnlockListSO* unlocks = _setup.unlockList;
    const core::PriceListSO* prices = _setup.priceList;
    for (const HouseVisualSkinInfo& info : _setup.houseVisuals) {
        GameObject& card = NewCard(*_setup.houseSkinsPanel.ItemsParent, info.Name);
        // The prefab puts the components on the card, so it has to run before the item is fetched.
        _setup.houseItem(card);
        auto& item = card.Get<HouseVisualSkinItem>();
        item.Init(info, *this, unlocks, prices);
        _houseItems.emplace_back(item);
    }

    co_await Until([] { return bool(Shared<level::PlayerRefSO>().Instance()); });
    const SkinCatalogues& catalogues = Shared<SkinCatalogues>();
    AddSkinItems<SkinItem>(catalogues.Hero, _setup.playerSkinsPanel, _setup.playerItem, _playerItems);
    AddSkinItems<HorseSkinItemUI>(catalogues.Horse, _setup.horseSkinsPanel, _setup.horseItem, _horseItems);
    for (const auto& skin : catalogues.Packs.Skins()) {
        GameObject& card = NewCard(*_setup.dioramasSkinsPanel.ItemsParent, skin->Name);
        _setup.dioramaItem(card);
        auto& item = card.Get<DioramaSkinItem>();
        // A cast to a reference throws if it fails, so the catalogue of packs may hold nothing but
        // DioramaSkinData. Packs are not filtered by UseInShop as the other skins are.
        item.Init(dynamic_cast<const DioramaSkinData&>(*skin), *this);
        _dioramaItems.emplace_back(item);
    }
    // Each Init has drawn only its own card. The cheapest can be marked only now, when all cards
    // of a panel can be compared.
    RefreshPanel(Panel::Player);
    RefreshPanel(Panel::Horse);
    RefreshPanel(Panel::House);
    RefreshPanel(Panel::Dioramas);

    // Checked once: with a limit of 2 and one level started, the routine ends here and the button
    // stays hidden until the shop is set up again. Past the limit, it waits for as long as the
    // unlocking takes.
    if (Count(SaveFile::Instance().startedLevels) < _setup.dioramasUnlockLevel) co_return;
    co_await Until([] { return SaveFile::Instance().dioramaSaveData.Unlocked; });
    if (_setup.dioramasSkinsButton) _setup.dioramasSkinsButton->SetActive(true);
}

template <class Item>
void SkinsUIController::AddSkinItems(const SkinsHolder& holder, const SkinPanelInfo& panel, const Prefab& prefab,
                                     std::vector<Handle<SkinItem>>& items) {
    for (const auto& skin : holder.Skins()) {
        if (!skin->UseInShop) continue;
        GameObject& card = NewCard(*panel.ItemsParent, skin->Name);
        prefab(card);
        auto& item = card.Get<Item>();
        item.Init(skin->Name, skin->Progress, *this, _setup.unlockList, _setup.priceList);
        items.emplace_back(item);
    }
}

void SkinsUIController::Relabel() {
    for (const Handle<SkinItem>& item : _playerItems) item->Relabel();
    for (const Handle<SkinItem>& item : _horseItems) item->Relabel();
    for (const Handle<HouseVisualSkinItem>& item : _houseItems) item->Relabel();
    for (const Handle<DioramaSkinItem>& item : _dioramaItems) item->Relabel();
}

void SkinsUIController::MarkCheapest(const std::vector<ISkinItem*>& items, int count, bool hasTickets) {
    std::vector<ISkinItem*> candidates;
    for (ISkinItem* item : items) {
        // Old marks are cleared first, so a card that has become affordable or owned loses its
        // frame. Only cards that are neither are candidates.
        if (item->IsCheapest()) item->ResetCheapest();
        if (!item->AlreadyBought() && !item->CanBuy()) candidates.push_back(item);
    }
    // With a count of 3 and prices of 500, 200, 200, 900 and 300, both cards at 200 and the one at
    // 300 are marked. Fewer candidates than the count are all marked.
    for (int marked = 0; marked < count && !candidates.empty(); ++marked) {
        // The first of the lowest price, in the panel's order.
        const auto cheapest =
            std::ranges::min_element(candidates, {}, [](const ISkinItem* item) { return item->Cost(); });
        (*cheapest)->MarkAsCheapest(hasTickets);
        candidates.erase(cheapest);
    }
}

void SkinsUIController::RefreshPanel(Panel panel) {
    std::vector<ISkinItem*> items;
    if (panel == Panel::Player) {
        for (const Handle<SkinItem>& item : _playerItems) items.push_back(item.Get());
    } else if (panel == Panel::Horse) {
        for (const Handle<SkinItem>& item : _horseItems) items.push_back(item.Get());
    } else if (panel == Panel::House) {
        for (const Handle<HouseVisualSkinItem>& item : _houseItems) items.push_back(item.Get());
    } else if (panel == Panel::Dioramas) {
        const int newPin = SaveFile::Instance().dioramaSaveData.SkinPackNewPinIndex;
        for (int i = 0; i < Count(_dioramaItems); ++i) {
            _dioramaItems[i]->UpdateState();
            // The saved index is one less than the card's: 0 puts the pin on the second card, 1 on
            // the third. The value -1 would match the first card, which the test for i above 0
            // rules out, so it means no pin.
            _dioramaItems[i]->ShowNewPin(i > 0 && i == newPin + 1);
        }
        // Packs have no price in nuggets, so there is nothing to compare or mark.
        return;
    }
    for (ISkinItem* item : items) dynamic_cast<SkinItem&>(*item).UpdateState();
    MarkCheapest(items, _setup.skinsForRv, HasTicket());
}

const SkinPanelInfo& SkinsUIController::Info(Panel panel) const {
    switch (panel) {
        case Panel::Horse: return _setup.horseSkinsPanel;
        case Panel::House: return _setup.houseSkinsPanel;
        case Panel::Dioramas: return _setup.dioramasSkinsPanel;
        default: return _setup.playerSkinsPanel;
    }
}

void SkinsUIController::Open(Panel panel) {
    static constexpr std::pair<Panel, const char*> kKeys[] = {{Panel::Player, "PlayerSkins_open"},
                                                              {Panel::Horse, "HorseSkins_open"},
                                                              {Panel::House, "HouseSkins_open"},
                                                              {Panel::Dioramas, "DioramaSkins_open"}};
    // Tapping the tab of the open panel is not counted. Leaving the shop resets the current panel
    // to None, so the first panel of each visit is.
    if (panel != _currentPanel) {
        int& opened = SaveFile::Instance().analyticsSkinsOpenCounter;
        ++opened;
        const auto key = std::ranges::find(kKeys, panel, &std::pair<Panel, const char*>::first)->second;
        Analytics::Design("Skins_house", key, std::to_string(opened));
    }
    RefreshPanel(panel);
    // Must come before the new panel is recorded, since it works on the current one and ends by
    // setting None. It also fades the main canvas in, which the last line of this method turns
    // round.
    HideCurrentPanel();
    _currentPanel = panel;
    Info(panel).Show(true);
    for (std::size_t i = 0; i < _setup.tabs.size(); ++i) {
        // The open panel's tab stands out.
        _setup.tabs[i]->Object().ScaleTo(int(i) + 1 == int(panel) ? kChosenTab : 1.f, kFadeSeconds);
    }
    switch (panel) {
        case Panel::Player: OnPlayerSkins.Invoke(); break;
        case Panel::Horse: OnHorseSkins.Invoke(); break;
        case Panel::House: OnHouseVisual.Invoke(); break;
        case Panel::Dioramas:
            // Cleared before ShowMainPanel below, which reads this flag to show or hide the tab's
            // pin.
            SaveFile::Instance().dioramaSaveData.SkinsTabNewPin = false;
            OnDioramasButtonClicked.Invoke();
            break;
        case Panel::None: break;
    }
    ShowMainPanel(false);
}

void SkinsUIController::OnDioramasVisualClick() {
    if (!_isEntered) {
        // Asked for before the hero is inside, the panel is only remembered; OnEnter opens it.
        _openOnEnter = Panel::Dioramas;
        return;
    }
    Open(Panel::Dioramas);
}

void SkinsUIController::HideCurrentPanel() {
    if (_currentPanel == Panel::None) return;
    switch (_currentPanel) {
        case Panel::Player: _playerSkinSelector.ResetToCurrentSkin(); break;
        case Panel::Horse: _horseSkinSelector.ResetToCurrentSkin(); break;
        // A pack dresses five targets at once, so all five are put back. The house panel needs
        // nothing here, because its cards try nothing on.
        case Panel::Dioramas:
            for (SkinSelector* selector : {&_playerSkinSelector, &_horseSkinSelector, &_playerHouseSkinSelector,
                                           &_trolleySkinSelector, &_workersSkinSelector}) {
                selector->ResetToCurrentSkin();
            }
            break;
        default: break;
    }
    Info(_currentPanel).Show(false);
    _currentPanel = Panel::None;
    ShowMainPanel(true);
    ShowBuyButton(false, 0, false, {});
}

void SkinsUIController::ShowMainPanel(bool shown) {
    if (_setup.mainCanvas) Fade(*_setup.mainCanvas, shown, kFadeSeconds);
    if (_setup.dioramasSkinsNewPin) {
        _setup.dioramasSkinsNewPin->SetActive(SaveFile::Instance().dioramaSaveData.SkinsTabNewPin);
    }
}

GameObject* SkinsUIController::ButtonOf(Action action) const {
    switch (action) {
        case Action::Buy: return _setup.buyButton.Get();
        case Action::Video: return _setup.adBuyButton.Get();
        case Action::Ticket: return _setup.ticketBuyButton.Get();
        case Action::DioramaView: return _setup.showDioramaViewButton.Get();
        case Action::None: return nullptr;
    }
    return nullptr;
}

void SkinsUIController::ShowBuyButton(bool shown, int cost, bool cheapest, std::function<void()> onClick,
                                      platform::EventParameters rewardedParameters) {
    Action button = Action::Buy;
    // The choice is made from the tickets held at this moment, and OnBuyClick checks them again.
    // The parameters are kept as well, because the video shown later is given the same ones.
    if (cheapest) {
        button = HasTicket() ? Action::Ticket : Action::Video;
        _rewardedParameters = rewardedParameters;
        ads::AdsService::OnRewardedSuggested(RewardedType::Skin, std::move(rewardedParameters));
    }
    // A different button goes down before the new one comes up, so one action is offered at a
    // time. Hiding passes through here too: with Video active, it goes down, Buy becomes active
    // for a moment and is popped down as well, and the action ends as None.
    if (button != _activeButton) {
        if (GameObject* old = ButtonOf(_activeButton)) core::DoPopDown(*old);
        _activeButton = button;
    }
    if (GameObject* active = ButtonOf(_activeButton)) {
        if (shown) {
            core::DoPopUp(*active);
        } else {
            core::DoPopDown(*active);
        }
    }
    if (cost > 0 && _setup.buyCost) _setup.buyCost->SetText(std::to_string(cost));
    // Hiding drops the callback, so no card's action outlives the button that offered it.
    _onBuyClick = shown ? std::move(onClick) : std::function<void()>();
    if (!shown) _activeButton = Action::None;
}

void SkinsUIController::ShowDioramaViewButton() {
    if (_activeButton != Action::DioramaView) {
        if (GameObject* old = ButtonOf(_activeButton)) core::DoPopDown(*old);
    }
    _activeButton = Action::DioramaView;
    // This button runs no card's action, and a callback left from another card must not linger
    // behind it.
    _onBuyClick = {};
    core::DoPopUp(*_setup.showDioramaViewButton);
}

void SkinsUIController::OnBuyClick() {
    // Handled first, because the view has no callback and would stop at the empty check below.
    if (_activeButton == Action::DioramaView) {
        StartRoutine(ViewDioramas());
        return;
    }
    // Taken at once: a second tap before the button has gone runs nothing.
    std::function<void()> action = std::exchange(_onBuyClick, {});
    if (!action) return;
    switch (_activeButton) {
        case Action::Buy: action(); break;
        case Action::Ticket:
            // The last ticket may have been spent since the button was shown: a video then stands in for it.
            if (HasTicket()) {
                // The action is passed on as a copy here; only the video branch, which is the last
                // to use it, moves it away.
                Tickets()->UseTickets(1, action, RewardedType::Skin);
                break;
            }
            [[fallthrough]];
        case Action::Video:
            ads::AdsService::ShowRewarded(
                {.type = RewardedType::Skin, .parameters = _rewardedParameters, .onSuccess = std::move(action)});
            break;
        default: break;
    }
}

Routine SkinsUIController::ViewDioramas() {
    const Handle<DioramasRoot> root = Shared<DioramasRootRefSO>().Instance();
    if (!root) co_return;
    root->Show();
    co_await Until([] {
        // Looked up again at each check, so a screen that has been destroyed ends the wait just as
        // a closed one does.
        const Handle<DioramasRoot> shown = Shared<DioramasRootRefSO>().Instance();
        return !shown || !shown->IsShown();
    });
    // Packs may have been won on that screen, so their cards are redrawn on return.
    RefreshPanel(Panel::Dioramas);
}

void SkinsUIController::SelectPack(const DioramaSkinData& pack) {
    const std::pair<SkinSelector*, const BaseSkinData*> parts[] = {{&_playerSkinSelector, pack.PlayerSkin},
                                                                   {&_horseSkinSelector, pack.HorseSkin},
                                                                   {&_playerHouseSkinSelector, pack.PlayerHouseSkin},
                                                                   {&_trolleySkinSelector, pack.TrolleySkin},
                                                                   {&_workersSkinSelector, pack.WorkersSkin}};
    for (const auto& [selector, skin] : parts) {
        // Each part is judged by its own name: an owned one is worn and saved even if the pack is
        // not owned, the others are tried on. A pack without a part leaves that target as it is.
        if (skin) selector->Select(skin->Name);
    }
}

void SkinsUIController::OnEnter() {
    _isEntered = true;
    _setup.canvasGroup->Object().SetActive(true);
    Fade(*_setup.canvasGroup, true, kFadeSeconds);
    // The remembered request is used up here, so the next visit opens on the outfits again.
    Open(std::exchange(_openOnEnter, Panel::None) == Panel::Dioramas ? Panel::Dioramas : Panel::Player);
    if (_setup.mainCanvas) Fade(*_setup.mainCanvas, true, 0);
}

void SkinsUIController::OnExitClick() {
    // The shop is still visible while it fades, and this keeps a second tap from sending OnExit
    // twice.
    if (!_isEntered) return;
    _isEntered = false;
    // What was only tried on comes off before he leaves, so that the ranch shows what he owns.
    HideCurrentPanel();
    // HideCurrentPanel returns early when no panel is open, so the callback is dropped here as
    // well.
    _onBuyClick = {};
    OnExit.Invoke();
    Fade(*_setup.canvasGroup, false, kFadeSeconds);
}

}  // namespace meta
