#pragma once

#include <functional>

#include "core/references/BaseRefSO.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace ads {

/// How long a player may leave the screen alone before an interstitial comes, in seconds of real time.
struct PlayerAFKParameters {
    bool enabled = true;
    float afkTimer = 30;  ///< Idle before the countdown shows.
    float isTimer = 5;    ///< Of the countdown.
};

/// Shows an interstitial to a player who has stopped touching the screen: after the idle time a banner counts down
/// "Ads in" the seconds left, and then the interstitial "AFK IS" is asked for. A touch removes the banner and starts
/// the idle time again. It also pauses the game while an advert covers the screen or the game is in the background.
/// There is one, which outlives the scenes; each ranch hands it the rules of its interstitials, and until then it does
/// nothing.
class PlayerAFKManager final : public Component {
public:
    struct Setup {
        PlayerAFKParameters parameters;
        Handle<CanvasGroup> countdownUi;
        Handle<Text> countdownText;
        std::string textId;  ///< Of the countdown's words, with the seconds for its argument.
    };

    static constexpr const char* kPlacementName = "AFK IS";

    explicit PlayerAFKManager(Setup setup) : _setup(std::move(setup)) {}

    /// Either function may be empty, and then allows.
    void Initialize(std::function<bool()> canShowInterstitial, std::function<bool()> canCountAfkTimer,
                    std::function<void(const std::string&)> showInterstitial);

    bool CanShowInterstitial() const;
    bool CanCountAfkTimer() const;
    bool AfkThresholdReached() const { return _currentAfkTimer >= _setup.parameters.afkTimer; }
    float RemainingTime() const { return std::max(_setup.parameters.isTimer - _currentIsTimer, 0.f); }
    float CurrentAfkTimer() const { return _currentAfkTimer; }
    float CurrentIsTimer() const { return _currentIsTimer; }
    bool IsCountdownShown() const { return _countdownShown; }
    const Text& CountdownLabel() const { return *_setup.countdownText; }
    bool IsPaused() const { return _pause.IsHolding(); }
    /// Pauses the game through the one pause hold, and lets go of it again.
    void SetPaused(bool paused);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;

    void SetCurrentAfkTimer(float seconds);
    void ResetTimers();
    void ShowCountdown();
    void HideCountdown();
    void OnAdvertOpened();
    void OnAdvertClosed();
    /// An advert on the screen, or the game out of sight.
    bool ShouldBePaused() const { return _advertOnScreen || _unfocused || _appPaused; }

    Setup _setup;
    std::function<bool()> _canShowInterstitial;
    std::function<bool()> _canCountAfkTimer;
    std::function<void(const std::string&)> _showInterstitial;
    float _currentAfkTimer = 0;
    float _currentIsTimer = 0;
    int _shownSeconds = -1;
    bool _initialized = false;
    bool _countdownShown = false;
    bool _unfocused = false;
    bool _appPaused = false;
    bool _advertOnScreen = false;
    Hold _pause;
};

using PlayerAFKManagerRefSO = BaseRefSO<PlayerAFKManager>;

}  // namespace ads
