/*
 * Runs the trader's visits from the saved data. Two timers grow each frame until CanArrive lets a
 * visit begin; he walks in, trading is enabled, and a completed trade sends him out and moves the
 * save on to the next visit. Arrived and Leaving are saved along the way, so OnCreated can resume
 * a visit or close it.
 */
#include "units/trader/Trader.h"

#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/tuning/ProgressLists.h"
#include "core/tuning/TraderSettingsSO.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "units/trader/TraderInteractions.h"

namespace units {
namespace {

TraderSaveData& Saved() {
    return SaveFile::Instance().traderData();
}

void Advance(float& timer) {
    // The last step may pass the limit by up to a frame's time; after that the timer stands still.
    if (timer < Trader::MaxTimerValue) timer += Time::Delta();
}

}  // namespace

const ArrivalData& Trader::ArrivalData() const {
    return AtClamped(_setup.settings->ArrivalsData, Saved().ArrivalIndex);
}

bool Trader::IsLastTrader() const {
    return Saved().ArrivalIndex >= Count(_setup.settings->ArrivalsData) - 1;
}

void Trader::OnCreated() {
    // Subscribed before the direct call below, which ends the subscription at once if the
    // condition already holds.
    Shared<ProgressEvent>().Subscribe(this, &Trader::OnProgressUpdated);
    OnProgressUpdated();
    Interactions().TradeCompleted.Subscribe(this, &Trader::OnTradeCompleted);
    PopDownAtOnce(Object());

    // A filled order has been paid, however soon after it the game was left.
    if (Saved().Leaving || (Saved().Arrived && Interactions().IsTradeCompleted())) OnLeaved();
    // Read after OnLeaved, which may have just closed the last visit.
    if (Saved().AllTradesCompleted) return Object().SetActive(false);
    // A visit under way is walked in again from the enter point; unlike BeginVisit, this keeps the
    // saved Needs and shows no camera.
    if (Saved().Arrived) Arrive();
}

void Trader::OnFrame() {
    const float speed = Length(_setup.agent->Velocity());
    _setup.animator->SetFloat("Speed", speed);
    _setup.animator->SetFloat("Z", speed);
    Advance(Saved().TimeSincePreviousTraderArrived);
    Advance(Saved().TimeSincePreviousTraderLeaved);
    if (CanArrive()) BeginVisit();
}

void Trader::OnProgressUpdated() {
    if (!_setup.unlockList->HasCondition(_setup.progress, false)) return;
    Shared<ProgressEvent>().Unsubscribe(this, &Trader::OnProgressUpdated);
    _unlocked = true;
}

bool Trader::CanArrive() const {
    const TraderSaveData& saved = Saved();
    if (saved.AllTradesCompleted || saved.Arrived) return false;
    // Both waits must be over, one counted from the last arrival and one from the last leaving.
    // With an arrival delay of 600 and a minimum delay of 300, a visit of 100 seconds is followed
    // after 500 more, one of 400 after 300 more.
    return saved.TimeSincePreviousTraderLeaved >= ArrivalData().MinimumDelayBetweenTraders &&
           saved.TimeSincePreviousTraderArrived >= ArrivalData().ArrivalDelay && _unlocked &&
           !UpgradeWatcher::IsBlocked();
}

void Trader::BeginVisit() {
    Saved().Arrived = true;
    Saved().Needs = ArrivalData().Needs;
    Saved().TimeSincePreviousTraderArrived = 0;
    Arrive();
    // He sets off at once; only the camera's look at him waits for its turn in the queue, and the
    // hold keeps that turn until the camera is off.
    UpgradeWatcher::Enqueue(*this, [this](Hold moment) { StartRoutine(ShowArriving(std::move(moment))); });
}

void Trader::Arrive() {
    PopDownAtOnce(Object());  // The last visit's pop may still be shrinking him.
    Object().SetLocalScale(kOne);
    _setup.agent->Warp(_setup.enterPoint->Position());
    Object().SetRotation(_setup.enterPoint->Rotation());
    _movement.Move(*_setup.tradePoint, true, [this] { OnArrived(); });
}

Routine Trader::ShowArriving(Hold moment) {
    co_await Seconds(_setup.settings->ShowArrivingDelay);
    _setup.arriveCamera->SetActive(true);
    co_await Seconds(_setup.settings->ShowArrivingDuration);
    _setup.arriveCamera->SetActive(false);
    moment.Release();
}

void Trader::OnArrived() {
    Interactions().Enable(ArrivalData());
    // The agent stays off while he trades; Leave must enable it before the next Move.
    _setup.agent->SetEnabled(false);
    _setup.animator->SetTrigger("Wave");
    Sounds::Play(SoundType::Trader);
    Arrived.Invoke();
}

void Trader::OnTradeCompleted() {
    Analytics::Design("Trade_completed", "index", std::to_string(Saved().ArrivalIndex));
    _setup.animator->SetTrigger("Cheer");
    TradeCompleted.Invoke();
    StartRoutine(Leave());
}

Routine Trader::Leave() {
    co_await Seconds(ArrivalData().RewardDropDuration);
    _setup.agent->SetEnabled(true);
    // Saved only after the reward wait. If the game is left sooner, the completed trade still
    // makes OnCreated close the visit.
    Saved().Leaving = true;
    _movement.Move(*_setup.exitPoint, false, [this] { OnLeaved(); });
}

void Trader::OnLeaved() {
    DoPopDown(Object());
    Interactions().ClearBackpack();
    TraderSaveData& saved = Saved();
    saved.Arrived = false;
    saved.Leaving = false;
    saved.TimeSincePreviousTraderLeaved = 0;
    // Asked before the index moves: with 3 arrivals, leaving at index 1 makes it 2, and leaving at
    // 2 ends the series with the index unchanged.
    if (IsLastTrader()) {
        saved.AllTradesCompleted = true;
    } else {
        ++saved.ArrivalIndex;
    }
}

}  // namespace units
