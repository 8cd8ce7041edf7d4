#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class Button;
class UiRect;
}  // namespace engine

namespace core {
class CloseBackground;
}

namespace meta {

/// An on/off switch of the settings window. The setting itself belongs to the feature that it switches.
class SettingView final : public Component {
public:
    struct Setup {
        Handle<Button> button;
        Handle<GameObject> fillImage;  ///< Shown while on.
        Handle<UiRect> handle;
        float toggleMinX = 0;
        float toggleMaxX = 0;
        bool (*isEnabled)() = nullptr;
        void (*toggle)() = nullptr;
    };

    explicit SettingView(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnEnabled() override { Render(); }

    void Render();

    Setup _setup;
};

/// Opens and closes the settings window.
class SettingsPanel final : public Component {
public:
    struct Setup {
        Handle<GameObject> settingsWindow;
        Handle<Button> openSettingsButton;
        Handle<Button> closeSettingsButton;
        Handle<CloseBackground> closeBackground;
    };

    explicit SettingsPanel(Setup setup) : _setup(std::move(setup)) {}

    void OpenSettingsWindow();
    void CloseSettingsWindow();

    bool IsOpen() const { return _isOpen; }
    Button& OpenButton() const { return *_setup.openSettingsButton; }
    Button& CloseButton() const { return *_setup.closeSettingsButton; }

private:
    void OnCreated() override;

    Setup _setup;
    bool _isOpen = false;
};

/// The switch of the taps that the player feels. It hands the saved choice to the device when its ranch starts.
class Vibration final : public Component {
public:
    static bool Enabled();
    /// Flips the switch and reports it; switching on is confirmed with a tap.
    static void OnButtonClicked();

private:
    void OnCreated() override;
};

}  // namespace meta
