/*
 * Decides when the rating prompt opens, keeps interstitials back around it, and passes a high
 * rating on to the store's review. Progress keys bring the first prompt, while later ones come
 * from a check in Tick that compares play time with the saved due time. Both ways ask the popup
 * queue for a turn, and the panel opens only when that turn arrives. The panel answers through its
 * close and rate events: closing releases the pause and the queue, rating sets the saved flag that
 * ends the prompts. Init has to run before Tick, and CleanUp takes back the subscriptions and the
 * lock.
 */
#include "meta/review/ReviewController.h"

#include <algorithm>

#include "ads/service/AdvertPacing.h"
#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "meta/map/MapController.h"
#include "meta/review/ReviewPanel.h"
#include "meta/review/ReviewSettings.h"
#include "platform/Review.h"

namespace meta {
namespace {

float TotalPlayTime() {
    const SaveFile& save = SaveFile::Instance();
    // Whole minutes become seconds and the timer adds the rest: 12 minutes with 30 on the timer
    // give 750.
    return float(save.playMinutes) * 60 + save.playTimer;
}

float SessionPlayTime() {
    return SaveFile::Instance().sessionPlayTime;
}

ads::InterstitialController* Interstitials() {
    return Shared<ads::InterstitialControllerRefSO>().Instance().Get();
}

}  // namespace

ReviewLogic::ReviewLogic(Component& host, ReviewPanel& panel, const ReviewSettings& settings, ReviewSaveData& saved)
    : _host(host), _panel(&panel), _settings(settings), _saved(saved) {}

void ReviewLogic::Init() {
    // A negative due time means that none is set yet, so the count starts one full cooldown in.
    if (_saved.NextShowPlayTime < 0) _saved.NextShowPlayTime = _settings.ShowCooldown;
    _panel->CloseButtonPressed.Subscribe(&_host, [this] { OnClosed(); });
    _panel->RateButtonPressed.Subscribe(&_host, [this](int rate) { OnRated(rate); });
    if (_saved.ShownCount == 0) {
        Shared<ProgressEvent>().Subscribe(&_host, [this](const std::string& key) { OnProgress(key); });
    }
}

void ReviewLogic::Tick() {
    if (!_panel || _panel->Visible() || _waitsForTurn || _saved.ShownCount == 0 || _saved.Rated) return;

    const float total = TotalPlayTime();
    const float session = SessionPlayTime();
    // The later of the two conditions decides: 100 seconds short of the due time, but 50 seconds
    // into a session that needs 300, leaves 250.
    const float untilDue =
        std::max(_saved.NextShowPlayTime - total, _settings.MinimumShowDelayOnSessionStart - session);
    const ads::InterstitialController* interstitials = Interstitials();
    const bool isLocked = interstitials && interstitials->HasLocker(_host);
    // Comes before the map check, so the lock is taken over the map too. A lock already held is
    // not added again every frame.
    if (!isLocked && untilDue <= _settings.TimeBeforeReviewToLockInterstitials) LockInterstitials();
    // Over the map it would stop the ride between two ranches; it waits until the player is back.
    if (MapController::IsOnMap()) return;
    if (total >= _saved.NextShowPlayTime && session >= _settings.MinimumShowDelayOnSessionStart) Prompt();
}

void ReviewLogic::CleanUp() {
    if (_panel) {
        _panel->CloseButtonPressed.UnsubscribeAll(&_host);
        _panel->RateButtonPressed.UnsubscribeAll(&_host);
    }
    Shared<ProgressEvent>().UnsubscribeAll(&_host);
    UnlockInterstitials();
}

void ReviewLogic::OnProgress(const std::string& key) {
    if (key == _settings.InterstitialsLockStep) LockInterstitials();
    // Only the first prompt waits for the key; the later ones come by play time.
    if (key == _settings.ReviewStep && _saved.ShownCount == 0) Prompt();
}

void ReviewLogic::Prompt() {
    // The flag is set last, once the other checks have let the request through. Set any earlier,
    // it could stay true with nothing queued to clear it, and Tick would stop for good.
    if (!_panel || _panel->Visible() || _saved.Rated || std::exchange(_waitsForTurn, true)) return;
    UpgradeWatcher::Enqueue(_host, [this](Hold moment) { Show(std::move(moment)); });
}

void ReviewLogic::Show(Hold moment) {
    _waitsForTurn = false;
    // Asked again because the player may have rated, or the panel may have gone, while the request
    // waited for its turn.
    if (!_panel || _panel->Visible() || _saved.Rated) return;

    _moment = std::move(moment);
    _pause = Time::HoldPause();
    _panel->Show(_settings.CloseButtonShowDelay, _settings.DefaultRate);
    // Reports the count before this prompt is added, so the first one is sent as 0.
    Analytics::Custom("review_open", {{"shown_count", std::to_string(_saved.ShownCount)}});
    ++_saved.ShownCount;
    // Set on opening as well as on closing, so a game left with the prompt open does not find it
    // still due.
    _saved.NextShowPlayTime = TotalPlayTime() + _settings.ShowCooldown;
}

void ReviewLogic::OnClosed() {
    _pause.Release();
    _moment.Release();
    _saved.NextShowPlayTime = TotalPlayTime() + _settings.ShowCooldown;
    Analytics::Custom("review_close", {});
    _unlock.Stop();
    _unlock = _host.StartRoutine(UnlockLater());
}

void ReviewLogic::OnRated(int rate) {
    Analytics::Custom("review_rate", {{"count_stars", std::to_string(rate)}});
    _saved.Rated = true;
    // Pause and queue stay held here, since the window is still open; OnClosed releases them. With
    // the default minimum of 4, three stars end at this line.
    if (rate >= _settings.MinimumRateToProceed) _host.StartRoutine(OpenStore());
}

void ReviewLogic::LockInterstitials() {
    // A countdown left from an earlier close would otherwise take the new lock off again.
    _unlock.Stop();
    if (ads::InterstitialController* interstitials = Interstitials()) interstitials->AddLocker(_host);
}

void ReviewLogic::UnlockInterstitials() {
    if (ads::InterstitialController* interstitials = Interstitials()) interstitials->RemoveLocker(_host);
}

Routine ReviewLogic::UnlockLater() {
    co_await Seconds(_settings.UnlockInterstitialsDelay);
    UnlockInterstitials();
}

Routine ReviewLogic::OpenStore() {
    platform::Review& store = Shared<platform::Review>();
    const Future<platform::ReviewFlow> request = store.RequestFlow();
    // The lambda refers to a local of the routine, which lives on in the routine's frame across
    // the wait.
    co_await Until([&] { return request.IsDone(); });
    platform::ReviewFlow flow;
    try {
        flow = request.Result();
    } catch (const std::exception&) {
        co_return;  // The store would not review: the rating stands all the same.
    }
    const Future<> sheet = store.Launch(flow);
    co_await Until([&] { return sheet.IsDone(); });
}

void ReviewController::OnCreated() {
    if (SaveFile::Instance().ReviewSaveData.Rated) Object().Destroy();
}

void ReviewController::OnFirstFrame() {
    const Handle<ReviewPanel> panel = Shared<ReviewPanelRefSO>().Instance();
    if (!panel || SaveFile::Instance().ReviewSaveData.Rated) return;
    // Without a panel, or after a rating, the logic stays empty and the later callbacks do
    // nothing.
    _logic.emplace(*this, *panel, Shared<ReviewSettings>(), SaveFile::Instance().ReviewSaveData);
    _logic->Init();
}

void ReviewController::OnFrame() {
    if (_logic) _logic->Tick();
}

void ReviewController::OnDestroyed() {
    if (_logic) _logic->CleanUp();
}

}  // namespace meta
