/*
 * Drives the settings window, its switches and the vibration setting. A switch reaches its setting
 * only through two function pointers: a press calls the one that flips it, then redraws from the
 * one that reads it, so the picture follows the stored value. Opening the window raises a saved
 * counter, which the vibration report sends as its index.
 */
#include "meta/settings/SettingsPanel.h"

#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/popups/CloseBackground.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "platform/Haptics.h"

namespace meta {

void SettingView::OnCreated() {
    _setup.button->OnClick.Subscribe(this, [this] {
        _setup.toggle();
        Render();
    });
}

void SettingView::Render() {
    const bool isOn = _setup.isEnabled();
    _setup.fillImage->SetActive(isOn);
    _setup.handle->SetAnchoredPosition(
        {isOn ? _setup.toggleMaxX : _setup.toggleMinX, _setup.handle->AnchoredPosition().y});
}

void SettingsPanel::OpenSettingsWindow() {
    _isOpen = true;
    _setup.settingsWindow->SetActive(true);
    // Undoes the disabling done by the last close.
    _setup.closeSettingsButton->SetInteractable(true);
    DoPopUp(*_setup.settingsWindow, {.target = kOne});
    _setup.closeBackground->Show();
    ++SaveFile::Instance().settingsPanelOpenIndex;
}

void SettingsPanel::CloseSettingsWindow() {
    // Entering the map calls this even when the window is closed. Only the first call after an
    // opening gets past, so the pop-down and the background's hiding are not started twice.
    if (!std::exchange(_isOpen, false)) return;
    _setup.closeSettingsButton->SetInteractable(false);
    DoPopDown(*_setup.settingsWindow).OnComplete([this] { _setup.settingsWindow->SetActive(false); });
    _setup.closeBackground->Hide();
}

void SettingsPanel::OnCreated() {
    _setup.settingsWindow->SetActive(false);
    _setup.openSettingsButton->OnClick.Subscribe(this, &SettingsPanel::OpenSettingsWindow);
    _setup.closeSettingsButton->OnClick.Subscribe(this, &SettingsPanel::CloseSettingsWindow);
    _setup.closeBackground->Button().OnClick.Subscribe(this, &SettingsPanel::CloseSettingsWindow);
    Shared<PlayerEnteredMapEvent>().Subscribe(this, &SettingsPanel::CloseSettingsWindow);
}

bool Vibration::Enabled() {
    return SaveFile::Instance().SettingsSaveData.VibrationsEnabled;
}

void Vibration::OnButtonClicked() {
    SaveFile& save = SaveFile::Instance();
    // Written first, because Enabled() reads the save again for the device and for the report
    // below.
    save.SettingsSaveData.VibrationsEnabled = !Enabled();
    Shared<platform::Haptics>().SetEnabled(Enabled());
    // Follows SetEnabled, so that vibration just switched on can already be felt.
    Shared<platform::Haptics>().Play();
    Analytics::Design("Menu_settings",
                      {{"Index", std::to_string(save.settingsPanelOpenIndex)}, {"Haptics", Enabled() ? "On" : "Off"}});
}

void Vibration::OnCreated() {
    Shared<platform::Haptics>().SetEnabled(Enabled());
}

}  // namespace meta
