#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace core {
class CloseBackground;
}

namespace ads {

/// When the no-connection popup checks the connection; any of them together.
enum ForceInternetPopupCheckMode : int { kCheckNone = 0, kCheckOnce = 1, kCheckTimer = 2, kCheckLevel = 4 };

/// What the game's content says of the no-connection popup.
struct ForceInternetPopupConfig {
    bool Enabled = false;
    int StartAtLevel = 2;  ///< The first level, counted from 1, at which it may show.
    int CheckMode = kCheckOnce;
    bool StopGameplay = false;  ///< Whether the timer's check may come while the player is in the middle of playing.
    bool ForceStableConnection = true;  ///< Without a connection it cannot be closed.
    bool ShowAtLaunch = true;
    int CheckTimer = 30;     ///< Seconds between the timer's checks.
    int LevelsInterval = 1;  ///< Levels between the level checks.
};

/// The popup's configuration, from `content/adverts.yaml`; reached as `Shared<ForceInternetSettings>()`. The popup
/// takes it at its first frame.
struct ForceInternetSettings {
    ForceInternetSettings();

    ForceInternetPopupConfig config;
};

/// How the popup stops the game and lets it go on: through the one pause hold, so that it never lets go of a pause
/// that something else holds.
class ForceInternetStopGameplay {
public:
    bool IsInGameplay = false;  ///< A ranch is being played.

    void Stop() { UpdatePause(); }
    void Resume() { _pause.Release(); }
    void UpdatePause() {
        if (!_pause.IsHolding()) _pause = Time::HoldPause();
    }
    bool IsStopping() const { return _pause.IsHolding(); }

private:
    Hold _pause;
};

/// Asks the player to bring the internet back, at the moments its configuration chooses: at launch, once in all, every
/// so many levels or on a timer. It stands over everything until the connection is back, or until the player closes
/// it where the configuration lets him. There is one, which outlives the scenes; remote values switch it off.
class UIForceInternetPopup final : public Component {
public:
    struct Setup {
        Handle<GameObject> content;  ///< Shown while it is open.
        Handle<CloseBackground> background;
        Handle<GameObject> noConnectionPanel;
        Handle<GameObject> checkingConnectionPanel;
        Handle<Button> closeButton;
        Handle<Button> tryAgainButton;
    };

    static constexpr const char* kHasShownAtLeastOnce = "ForceInternet_HasShownAtLeastOnce";
    static constexpr const char* kTryAgainCount = "ForceInternet_TryAgainCount";
    static constexpr const char* kPreviousShownLevel = "ForceInternet_PreviousShownLevel";
    /// Real seconds of the connection's test after a press of try-again.
    static constexpr float kCheckDuration = 1;

    explicit UIForceInternetPopup(Setup setup) : _setup(std::move(setup)) {}

    /// The level that the player has entered, counted from 1.
    void OnEnteredLevel(int currentLevel);
    void OnCloseClicked();
    void OnTryAgainClicked();
    /// Whether connected; opens the popup when not.
    bool CheckInternet();

    bool IsOpened() const;
    bool IsConnected() const;
    bool CanShowGlobal() const;
    bool CanShowOnce() const;
    bool CanShowLevel() const;
    bool CanShowTimer() const;
    static bool HasShownAtLeastOnce();
    static int TryAgainCount();
    static int PreviousShownLevel();
    const ForceInternetPopupConfig& Config() const { return _config; }
    void SetConfig(const ForceInternetPopupConfig& config) { _config = config; }
    ForceInternetStopGameplay& StopGameplayBehaviour() { return _stopGameplay; }
    bool IsChecking() const { return _checking; }
    engine::Button& TryAgainButton() const { return *_setup.tryAgainButton; }
    engine::Button& CloseButton() const { return *_setup.closeButton; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetOpen(bool open);
    void Close();
    Routine TestConnection();

    Setup _setup;
    ForceInternetPopupConfig _config;
    ForceInternetStopGameplay _stopGameplay;
    int _currentLevel = 0;
    float _timeOpened = 0;
    float _elapsedTimeSinceLastOpening = 0;
    bool _stopGameplayWhenOpened = false;
    bool _openedAtLaunch = false;
    bool _checking = false;
};

using UIForceInternetPopupRefSO = BaseRefSO<UIForceInternetPopup>;

/// Tells the no-connection popup of the ranch entered, and that the player is in the middle of playing while it lasts.
class ForceInternetLevelReporter final : public Component {
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

}  // namespace ads
