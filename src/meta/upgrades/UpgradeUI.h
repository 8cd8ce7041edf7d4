#pragma once

#include "core/popups/BasePopupUI.h"
#include "core/references/BaseRefSO.h"
#include "meta/upgrades/UpgradeItemUI.h"

namespace core {
class CloseBackground;
struct UnlockListSO;
}  // namespace core

namespace meta {

/// The upgrades menu: one tab for the cowboy and one for his workers. Its rows are those below its object. Its button
/// on the HUD appears once the ranch has come far enough, and wears a badge while something can be afforded.
class UpgradeUI final : public BasePopupUI<UpgradeItemUI> {
public:
    struct Tab {
        Handle<GameObject> page;
        Handle<Button> button;
        Handle<GameObject> highlight;  ///< Marks the button while its page shows.
    };
    struct Setup {
        PopupWindow::Setup base;
        std::string progress;  ///< The entry of the unlock list that opens the menu.
        const UnlockListSO* unlockList = nullptr;
        Handle<Button> openButton;
        Handle<GameObject> notifyIcon;
        Handle<Button> closeButton;
        Handle<CloseBackground> closeBackground;
        Tab heroTab;
        Tab workersTab;
    };

    explicit UpgradeUI(Setup setup) : BasePopupUI(setup.base), _setup(std::move(setup)) {}

    void Show() override;
    bool IsUnlocked() const;

    Button& OpenButton() const { return *_setup.openButton; }
    Button& CloseButton() const { return *_setup.closeButton; }
    /// The button of the tab that holds the row.
    Button& TabButtonOf(const UpgradeItemUI& row) const;
    /// None for a key that is not sold here.
    UpgradeItemUI* FindRow(std::string_view progress) const;

    Event<> OnShown;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnHidden() override;

    void OpenTab(const Tab& tab);
    void SelectTab(const Tab& tab);
    void UpdateState();
    void OnBalanceChanged();
    void TryShowOpenButton();
    void ChangeVisibility(bool hidden);

    Setup _setup;
};

using UpgradeUIRefSO = BaseRefSO<UpgradeUI>;
using UpgradeUIRefSetter = BaseRefSetter<UpgradeUI>;

}  // namespace meta
