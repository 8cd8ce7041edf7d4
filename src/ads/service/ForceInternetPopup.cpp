/*
 * Decides when to test the connection and shows or hides the popup by the result. A level entry or
 * the frame timer goes through the CanShow conditions to CheckInternet, the one place that opens
 * it; a press of try-again runs a timed test that may end in Close. What was shown, and at which
 * level, is kept in the preferences, while the mark of the launch check lasts only as long as the
 * process.
 */
#include "ads/service/ForceInternetPopup.h"

#include <fmt/format.h>

#include "core/popups/CloseBackground.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "engine/content/Content.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "platform/ZelvoMorsk.h"

namespace ads {
namespace {

const platform::MetaPackage kPackage{.id = "ZelvoGames.Packages.ForceInternetPopup",
                                     .displayName = "Force Internet Popup",
                                     .analyticsName = "ForceInternet",
                                     .version = "5"};

platform::Preferences& Preferences() {
    return Shared<platform::Preferences>();
}

platform::ZelvoMorsk& Publisher() {
    return Shared<platform::ZelvoMorsk>();
}

/// The launch's check is made once in a process.
struct ForceInternetLaunch {
    bool done = false;
};

}  // namespace

ForceInternetSettings::ForceInternetSettings() {
    const engine::ContentNode node = Shared<engine::Content>().Load("adverts.yaml")["forceInternet"];
    node.Required("enabled", config.Enabled);
    node.Required("startAtLevel", config.StartAtLevel);
    config.CheckMode = kCheckNone;
    // The names add up as bits: "once" with "level" gives 1 | 4 = 5. An empty list leaves
    // kCheckNone, and then only the launch check can open the popup.
    for (const engine::ContentNode& mode : node["checkMode"].Items()) {
        const std::string name = mode.As<std::string>();
        if (name == "once") {
            config.CheckMode |= kCheckOnce;
        } else if (name == "timer") {
            config.CheckMode |= kCheckTimer;
        } else if (name == "level") {
            config.CheckMode |= kCheckLevel;
        } else {
            mode.Fail("expected once, timer or level");
        }
    }
    node.Required("stopGameplay", config.StopGameplay);
    node.Required("forceStableConnection", config.ForceStableConnection);
    node.Required("showAtLaunch", config.ShowAtLaunch);
    node.Required("checkTimer", config.CheckTimer);
    node.Required("levelsInterval", config.LevelsInterval);
    // It has to stay after the last read, or keys not yet read would count as unknown.
    node.RejectUnreadKeys();
}

void UIForceInternetPopup::OnEnteredLevel(int currentLevel) {
    _currentLevel = currentLevel;
    bool& launchDone = Shared<ForceInternetLaunch>().done;
    const bool atLaunch = CanShowGlobal() && _config.ShowAtLaunch && !launchDone;
    if (atLaunch || CanShowOnce() || CanShowLevel()) CheckInternet();
    // The first level entered uses up the launch check even when it was not due. With StartAtLevel
    // 2, entering level 1 first means that level 2 gets no launch check.
    launchDone = true;
}

void UIForceInternetPopup::OnCloseClicked() {
    Close();
}

void UIForceInternetPopup::OnTryAgainClicked() {
    // One test runs at a time; a press during it is neither counted nor reported.
    if (_checking) return;
    const int count = TryAgainCount() + 1;
    Preferences().SetInt(kTryAgainCount, count);
    Publisher().ScoredDesignEvent(fmt::format("{}:TryAgainCount:Level_{}", kPackage.analyticsName, _currentLevel),
                                  float(count));
    Publisher().ReportPackage(kPackage, platform::PackageUse::Triggered);
    StartRoutine(TestConnection());
}

bool UIForceInternetPopup::CheckInternet() {
    if (IsConnected()) {
        SetOpen(false);
        return true;
    }
    // An open popup stays as it is, so one opening is saved and reported once.
    if (IsOpened()) return false;
    SetOpen(true);
    // CanShowLevel measures its interval from this level, and the mark below ends the "once" mode.
    // Both are saved at once, so that they hold in the next session.
    Preferences().SetInt(kPreviousShownLevel, _currentLevel);
    Preferences().SetInt(kHasShownAtLeastOnce, 1);
    Preferences().Save();
    _elapsedTimeSinceLastOpening = 0;
    // OnFrame sets this mark before it calls here.
    if (_stopGameplayWhenOpened) _stopGameplay.Stop();
    _timeOpened = 0;
    Publisher().ScoredDesignEvent("ForceInternet:Opened", 0);
    Publisher().ReportPackage(kPackage, platform::PackageUse::Suggested, true);
    return false;
}

bool UIForceInternetPopup::IsOpened() const {
    return _setup.content->IsActiveSelf();
}

bool UIForceInternetPopup::IsConnected() const {
    return Shared<platform::Reachability>().IsInternetReachable();
}

bool UIForceInternetPopup::CanShowGlobal() const {
    const ForceInternetPopupConfig& config = _config;
    if (!config.Enabled || _currentLevel < config.StartAtLevel) return false;
    // In the "once" mode the first showing shuts off the launch, level and timer checks as well,
    // because they all ask here first.
    return !(config.CheckMode & kCheckOnce) || !HasShownAtLeastOnce();
}

bool UIForceInternetPopup::CanShowOnce() const {
    return CanShowGlobal() && (_config.CheckMode & kCheckOnce) && !HasShownAtLeastOnce();
}

bool UIForceInternetPopup::CanShowLevel() const {
    if (!CanShowGlobal() || !(_config.CheckMode & kCheckLevel)) return false;
    const int previous = PreviousShownLevel();
    // Zero or less stands for no earlier showing, and the start level is due whatever was shown
    // before. Otherwise the distance counts: with an interval of 3 and a last showing at level 4,
    // level 6 gives 2 and waits, level 7 gives 3 and is due.
    return previous <= 0 || _currentLevel == _config.StartAtLevel || _currentLevel - previous >= _config.LevelsInterval;
}

bool UIForceInternetPopup::CanShowTimer() const {
    const ForceInternetPopupConfig& config = _config;
    if (!CanShowGlobal() || !(config.CheckMode & kCheckTimer)) return false;
    // The time keeps adding up during play, so a check held back here can come as soon as the
    // player leaves the level.
    if (!config.StopGameplay && _stopGameplay.IsInGameplay) return false;
    return _elapsedTimeSinceLastOpening >= float(config.CheckTimer);
}

bool UIForceInternetPopup::HasShownAtLeastOnce() {
    return Shared<platform::Preferences>().GetInt(kHasShownAtLeastOnce) == 1;
}

int UIForceInternetPopup::TryAgainCount() {
    return Shared<platform::Preferences>().GetInt(kTryAgainCount);
}

int UIForceInternetPopup::PreviousShownLevel() {
    return Shared<platform::Preferences>().GetInt(kPreviousShownLevel);
}

void UIForceInternetPopup::OnCreated() {
    Shared<UIForceInternetPopupRefSO>().SetComponent(this);
    // Set directly and not through SetOpen, which would read the configuration before the first
    // frame has filled it in.
    _setup.content->SetActive(false);
    _setup.noConnectionPanel->SetActive(true);
    _setup.checkingConnectionPanel->SetActive(false);
    _setup.closeButton->OnClick.Subscribe(this, &UIForceInternetPopup::OnCloseClicked);
    _setup.tryAgainButton->OnClick.Subscribe(this, &UIForceInternetPopup::OnTryAgainClicked);
}

void UIForceInternetPopup::OnFirstFrame() {
    _config = Shared<ForceInternetSettings>().config;
    // The remote values have come by the first frame.
    if (!Ruvel::ForceInternet()) {
        Object().Destroy();
        return;
    }
    Publisher().ReportPackage(kPackage, platform::PackageUse::Installed);
    // Reported before the popup is destroyed, so that the switched-off state is reported too.
    Publisher().ReportPackage(kPackage, platform::PackageUse::Enabled, _config.Enabled);
    if (!_config.Enabled) Object().Destroy();
}

void UIForceInternetPopup::OnFrame() {
    if (IsOpened()) {
        _timeOpened += Time::UnscaledDelta();
        // The interval runs from the closing, not the opening: with CheckTimer 30, a popup left
        // open for 50 seconds is followed by 30 more before the timer is due.
        _elapsedTimeSinceLastOpening = 0;
        // A popup opened by a level entry takes its pause here, on its next frame, if it has none
        // yet.
        if (_stopGameplay.IsInGameplay) _stopGameplay.UpdatePause();
        return;
    }
    _elapsedTimeSinceLastOpening += Time::UnscaledDelta();
    if (!CanShowTimer()) return;
    if (_stopGameplay.IsInGameplay) _stopGameplayWhenOpened = true;
    CheckInternet();
}

void UIForceInternetPopup::SetOpen(bool open) {
    // Only a real change goes on, so a repeated call does not touch the background or the pause.
    if (_setup.content->IsActiveSelf() == open) return;
    _setup.content->SetActive(open);
    _setup.closeButton->Object().SetActive(!_config.ForceStableConnection);
    if (open) {
        _setup.background->Show();
    } else {
        _setup.background->Hide();
        _stopGameplay.Resume();
    }
}

void UIForceInternetPopup::Close() {
    // It lets go of its own pause, and of nothing that something else holds.
    SetOpen(false);
    _stopGameplayWhenOpened = false;
    Publisher().ScoredDesignEvent("ForceInternet:Closed", 0);
    Publisher().ScoredDesignEvent("ForceInternet:TimeSpent", _timeOpened);
    Publisher().ReportPackage(kPackage, platform::PackageUse::Suggested, false);
}

Routine UIForceInternetPopup::TestConnection() {
    _checking = true;
    _setup.noConnectionPanel->SetActive(false);
    _setup.checkingConnectionPanel->SetActive(true);
    // In real time, so that a paused game does not hold the test up.
    co_await UnscaledSeconds(kCheckDuration);
    // The panels go back before the result is known, because the popup may stay open for another
    // try.
    _setup.noConnectionPanel->SetActive(true);
    _setup.checkingConnectionPanel->SetActive(false);
    _checking = false;
    // Only a forced connection keeps the popup open after a failed test; otherwise it closes
    // whatever the test found.
    if (_config.ForceStableConnection && !IsConnected()) co_return;
    Close();
}

void ForceInternetLevelReporter::OnFirstFrame() {
    // There is no popup once the remote values or the configuration have switched it off.
    UIForceInternetPopup* popup = Shared<UIForceInternetPopupRefSO>().Instance().Get();
    if (!popup) return;
    popup->StopGameplayBehaviour().IsInGameplay = true;
    // The saved level counts from 0 and the popup's from 1, so a saved 0 is reported as level 1.
    popup->OnEnteredLevel(SaveFile::Instance().level + 1);
}

void ForceInternetLevelReporter::OnDestroyed() {
    if (UIForceInternetPopup* popup = Shared<UIForceInternetPopupRefSO>().Instance().Get()) {
        // From here on the timer's check is no longer held back by play, and an opening no longer
        // pauses for it.
        popup->StopGameplayBehaviour().IsInGameplay = false;
    }
}

}  // namespace ads
