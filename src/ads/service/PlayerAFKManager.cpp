/*
 * Each frame moves an idle clock and, once that has reached its threshold, a countdown clock whose
 * end asks for the interstitial. The functions given to Initialize can hold either clock at zero.
 * Advert, focus and app-pause events each set a flag of their own, and the three together decide
 * whether the game is held paused. Until Initialize has run with the parameters enabled, neither
 * the clocks nor the pause move.
 */
#include "ads/service/PlayerAFKManager.h"

#include <cmath>

#include "core/localisation/LocalizerSyncer.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/Adverts.h"
#include "platform/ZelvoMorsk.h"

namespace ads {
namespace {

const platform::MetaPackage kPackage{
    .id = "ZelvoGames.Packages.AFKTimer", .displayName = "AFK Timer", .analyticsName = "AFKTimer", .version = "1"};

void Report(platform::PackageUse use, bool value = true) {
    Shared<platform::ZelvoMorsk>().ReportPackage(kPackage, use, value);
}

}  // namespace

void PlayerAFKManager::Initialize(std::function<bool()> canShowInterstitial, std::function<bool()> canCountAfkTimer,
                                  std::function<void(const std::string&)> showInterstitial) {
    _canShowInterstitial = std::move(canShowInterstitial);
    _canCountAfkTimer = std::move(canCountAfkTimer);
    _showInterstitial = std::move(showInterstitial);
    ResetTimers();
    HideCountdown();
    Report(platform::PackageUse::Enabled, _setup.parameters.enabled);
    // SetPaused does nothing before this is set. The flags raised earlier, by an advert or a lost
    // focus, take effect in the call that follows.
    _initialized = _setup.parameters.enabled;
    SetPaused(ShouldBePaused());
}

bool PlayerAFKManager::CanShowInterstitial() const {
    // Without a function to show the interstitial there is nothing to count down to, so the answer
    // is no before Initialize.
    return _showInterstitial && (!_canShowInterstitial || _canShowInterstitial());
}

bool PlayerAFKManager::CanCountAfkTimer() const {
    return !Input::IsTouched() && !Input::IsPointerDown() && (!_canCountAfkTimer || _canCountAfkTimer());
}

void PlayerAFKManager::SetPaused(bool paused) {
    if (!_initialized) return;
    if (!paused) {
        _pause.Release();
        return;
    }
    HideCountdown();
    ResetTimers();
    // A second event during a pause keeps the hold already taken, so a single release ends it.
    if (!_pause.IsHolding()) _pause = Time::HoldPause();
}

void PlayerAFKManager::OnCreated() {
    Shared<PlayerAFKManagerRefSO>().SetComponent(this);
    _setup.countdownUi->SetAlpha(0);
    platform::Adverts& adverts = Shared<platform::Adverts>();
    adverts.onInterstitialAdOpenedEvent.Subscribe(this, [this](const platform::AdInfo&) { OnAdvertOpened(); });
    adverts.onRewardedVideoAdStartedEvent.Subscribe(this, [this](const platform::AdInfo&) { OnAdvertOpened(); });
    adverts.onInterstitialAdClosedEvent.Subscribe(this, [this](const platform::AdInfo&) { OnAdvertClosed(); });
    // A failed show ends as a close does, or a flag raised by the opening would keep the game
    // paused.
    adverts.onInterstitialAdShowFailedEvent.Subscribe(this, [this](const platform::AdInfo&) { OnAdvertClosed(); });
    adverts.onRewardedVideoAdClosedEvent.Subscribe(this, [this](const platform::AdInfo&) { OnAdvertClosed(); });
    Report(platform::PackageUse::Installed);
}

void PlayerAFKManager::OnFrame() {
    if (!_initialized) return;
    // This is the manager's own hold; a pause held by something else is caught by the time scale
    // below.
    if (IsPaused()) return ResetTimers();

    // Real seconds, and only while the game runs: a popup that pauses it stops the idle time too.
    const bool running = Time::Scale() > 0;
    if (!CanCountAfkTimer()) {
        // A touch also clears the countdown, since zero lies below the threshold, and it does so
        // even while the game stands still.
        SetCurrentAfkTimer(0);
    } else if (running) {
        SetCurrentAfkTimer(_currentAfkTimer + Time::UnscaledDelta());
    }
    // The idle time is kept, so once an interstitial can be had again the countdown starts at once
    // and in full.
    if (!CanShowInterstitial()) _currentIsTimer = 0;

    if (AfkThresholdReached() && CanShowInterstitial()) {
        if (running) _currentIsTimer += Time::UnscaledDelta();
        if (!_countdownShown) {
            ShowCountdown();
            Report(platform::PackageUse::Suggested, true);
        }
        // Rounded up, so 4.2 seconds left reads as 5, and 0 is reached only when the time is out.
        const int seconds = int(std::ceil(RemainingTime()));
        // The words are looked up only when the whole second changes. ShowCountdown sets -1, which
        // no remaining time gives, so a new countdown always writes its first number.
        if (std::exchange(_shownSeconds, seconds) != seconds) {
            std::string words;
            if (Shared<LocalizerSyncer>().GetLocalizationById(_setup.textId, words, {std::to_string(seconds)})) {
                _setup.countdownText->SetText(words);
            }
        }
        if (RemainingTime() > 0) return;
        HideCountdown();
        Report(platform::PackageUse::Triggered);
        Report(platform::PackageUse::Suggested, false);
        // Everything is settled before the call, which may bring an advert's events with it. The
        // idle time starts again even if no advert comes.
        ResetTimers();
        _showInterstitial(kPlacementName);
        return;
    }
    if (_countdownShown) {
        // A touch, or the interstitial is no longer to be had.
        HideCountdown();
        Report(platform::PackageUse::Interacted);
        Report(platform::PackageUse::Suggested, false);
    }
}

void PlayerAFKManager::OnFocusChanged(bool focused) {
    _unfocused = !focused;
    // SetPaused clears the clocks only when it pauses, so the way back needs this reset.
    ResetTimers();
    SetPaused(ShouldBePaused());
}

void PlayerAFKManager::OnPauseChanged(bool paused) {
    _appPaused = paused;
    ResetTimers();
    SetPaused(ShouldBePaused());
}

void PlayerAFKManager::SetCurrentAfkTimer(float seconds) {
    _currentAfkTimer = seconds;
    // The countdown may be above zero only while the idle time has reached its threshold.
    if (seconds < _setup.parameters.afkTimer) _currentIsTimer = 0;
}

void PlayerAFKManager::ResetTimers() {
    _currentAfkTimer = 0;
    _currentIsTimer = 0;
}

void PlayerAFKManager::ShowCountdown() {
    _countdownShown = true;
    _shownSeconds = -1;
    _setup.countdownUi->SetAlpha(1);
}

void PlayerAFKManager::HideCountdown() {
    _countdownShown = false;
    _setup.countdownUi->SetAlpha(0);
}

void PlayerAFKManager::OnAdvertOpened() {
    // A video that begins during the countdown takes the interstitial's place.
    _advertOnScreen = true;
    ResetTimers();
    SetPaused(true);
}

void PlayerAFKManager::OnAdvertClosed() {
    _advertOnScreen = false;
    ResetTimers();
    // If the app is still in the background when the advert closes, the other flags keep the
    // pause.
    SetPaused(ShouldBePaused());
}

}  // namespace ads
