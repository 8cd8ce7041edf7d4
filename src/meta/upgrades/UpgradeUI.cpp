/*
 * Runs the upgrades popup and keeps its rows in step with money, tickets, quests and progress.
 * Updates come in two depths: UpdateState acts only while the menu shows and may start a lesson or
 * report a video, while OnBalanceChanged just redraws the offers and sets the HUD badge, the badge
 * even when the menu is hidden. Tabs are told apart by address, so OpenTab and SelectTab need the
 * members of _setup, not copies.
 */
#include "meta/upgrades/UpgradeUI.h"

#include "ads/service/AdsService.h"
#include "core/analytics/Analytics.h"
#include "core/currencies/Currencies.h"
#include "core/events/Channels.h"
#include "core/popups/CloseBackground.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProgressLists.h"
#include "engine/ui/Button.h"

namespace meta {
namespace {

void ReportTab(const std::string& name) {
    SaveFile& save = SaveFile::Instance();
    Analytics::Design("Menu_upgrades", {{"Quest_name", save.quest()},
                                        {"Quest_index", std::to_string(save.questIndex())},
                                        {name, save.UpdateAnalyticsCounterAndReturnValue(name)}});
}

}  // namespace

void UpgradeUI::Show() {
    if (!Hidden()) return;
    // The popup must be showing before OpenTab runs, as UpdateState does nothing while Hidden().
    BasePopupUI::Show();
    Shared<PlayerStartedUpgradeEvent>().Invoke();
    // A quest that waits for the opening moves on first, since the next may be a row's lesson.
    OnShown.Invoke();
    OpenTab(_setup.heroTab);
    _setup.closeBackground->Show();
    Analytics::SendGlobalTapClickEvent("Menu_upgrades");
}

bool UpgradeUI::IsUnlocked() const {
    return _setup.unlockList->HasCondition(_setup.progress, false);
}

Button& UpgradeUI::TabButtonOf(const UpgradeItemUI& row) const {
    // A row outside the hero page is taken to be on the workers' tab.
    return *(row.Object().IsUnder(*_setup.heroTab.page) ? _setup.heroTab : _setup.workersTab).button;
}

UpgradeItemUI* UpgradeUI::FindRow(std::string_view progress) const {
    for (const Handle<UpgradeItemUI>& row : _items) {
        if (row->Progress() == progress) return row.Get();
    }
    return nullptr;
}

void UpgradeUI::OnCreated() {
    BasePopupUI::OnCreated();
    // The rows are gathered once, so one added below this object later would get no updates.
    for (UpgradeItemUI* row : Object().FindAllInChildren<UpgradeItemUI>()) _items.emplace_back(row);

    _setup.openButton->OnClick.Subscribe(this, &UpgradeUI::Show);
    _setup.closeButton->OnClick.Subscribe(this, &UpgradeUI::Hide);
    _setup.closeBackground->Button().OnClick.Subscribe(this, &UpgradeUI::Hide);
    for (const Tab* tab : {&_setup.heroTab, &_setup.workersTab}) {
        tab->button->OnClick.Subscribe(this, [this, tab] { OpenTab(*tab); });
    }

    Shared<HeroUpgradeEvent>().Subscribe(this, &UpgradeUI::UpdateState);
    Shared<WorkersUpgradeEvent>().Subscribe(this, &UpgradeUI::UpdateState);
    Shared<QuestUpdatedEventSO>().Subscribe(this, &UpgradeUI::UpdateState);
    Shared<MoneySO>().OnValueChanged.Subscribe(this, &UpgradeUI::OnBalanceChanged);
    Shared<RvTicketsSO>().OnValueChanged.Subscribe(this, &UpgradeUI::OnBalanceChanged);
    Shared<ProgressEvent>().Subscribe(this, &UpgradeUI::TryShowOpenButton);
    Shared<ProgressEvent>().Subscribe(this, &UpgradeUI::OnBalanceChanged);
    Shared<PlayerEnteredMapEvent>().Subscribe(this, &UpgradeUI::Hide);
    Shared<OnPaintingChangedEvent>().Subscribe(this, &UpgradeUI::ChangeVisibility);
    Shared<OnSkinsHouseChangingEvent>().Subscribe(this, &UpgradeUI::ChangeVisibility);

    _setup.openButton->Object().SetActive(false);
    TryShowOpenButton();
    SelectTab(_setup.heroTab);
}

void UpgradeUI::OnFirstFrame() {
    BasePopupUI::OnFirstFrame();
    // Sets the badge from the starting balance, before any change event arrives.
    OnBalanceChanged();
}

void UpgradeUI::OnHidden() {
    _setup.closeBackground->Hide();
    ads::AdsService::ShowBanner();
    Shared<PlayerStoppedUpgradeEvent>().Invoke();
    // Ends a running lesson and lets each row report its video again at the next opening.
    for (const Handle<UpgradeItemUI>& row : _items) row->OnHidden();
}

void UpgradeUI::OpenTab(const Tab& tab) {
    // Only a change of page is reported. Pressing the tab that is already open sends nothing, nor
    // does the first opening on the hero tab that OnCreated selected.
    if (!tab.page->IsActiveSelf()) {
        ReportTab(&tab == &_setup.heroTab ? "Hero_upgrades_opened" : "Workers_upgrades_opened");
    }
    SelectTab(tab);
    UpdateState();
}

void UpgradeUI::SelectTab(const Tab& tab) {
    for (const Tab* each : {&_setup.heroTab, &_setup.workersTab}) {
        each->page->SetActive(each == &tab);
        each->highlight->SetActive(each == &tab);
    }
}

void UpgradeUI::UpdateState() {
    // A lesson can raise the player's money, so a hidden menu must not reach the rows.
    if (Hidden()) return;
    for (const Handle<UpgradeItemUI>& row : _items) row->UpdateState();
}

void UpgradeUI::OnBalanceChanged() {
    bool canAfford = false;
    for (const Handle<UpgradeItemUI>& row : _items) {
        // Locked and sold-out rows do not light the badge, since CanAffordByMoney asks IsOnSale
        // first.
        canAfford |= row->CanAffordByMoney();
        if (!Hidden()) row->Refresh();
    }
    _setup.notifyIcon->SetActive(canAfford);
}

void UpgradeUI::TryShowOpenButton() {
    GameObject& button = _setup.openButton->Object();
    if (button.IsActiveSelf() || !IsUnlocked()) return;
    button.SetActive(true);
    DoPopUp(button);
}

void UpgradeUI::ChangeVisibility(bool hidden) {
    // Until the unlock the button stays as OnCreated left it; popping it up here could show it too
    // early.
    if (!IsUnlocked()) return;
    if (hidden) {
        DoPopDown(_setup.openButton->Object());
    } else {
        DoPopUp(_setup.openButton->Object());
    }
}

}  // namespace meta
