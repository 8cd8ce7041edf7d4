/*
 * Runs a supply train through a loop of three states. While it is Away, a poll in OnFrame
 * refreshes the countdown and, once the time is up, tries to load one wagon and call the train in;
 * a routine then drives it to the platform and opens that wagon's drop zone. Taking the last
 * loaded item makes it leave, which sets the next due time, and the end of that move makes it Away
 * again. Without a manager, before Init and after Disable, it neither polls nor arrives.
 */
#include "economy/town/Train.h"

#include <fmt/core.h>

#include "core/common/Extensions.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/pops/Pops.h"
#include "core/popups/UpgradeWatcher.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "core/widgets/FeedbackBanner.h"
#include "economy/town/BuildingsManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "level/piles/Warehouse.h"
#include "level/progress/SimpleProgressCaller.h"
#include "progression/quests/QuestTargets.h"

namespace economy {
namespace {

constexpr float kTimerUpdateRate = 0.5f;
constexpr float kStartDelay = 0.3f;
constexpr int kLargestRemainder = 9;
constexpr int kWatchedArrivals = 2;
/// Seconds after setting off, and before stopping, between which the horn sounds.
constexpr float kHornLead = 1;
constexpr float kHornTail = 0.5f;

int CountOf(const std::string& key) {
    return SaveFile::Instance().GetProgress(key);
}

}  // namespace

void Train::Init(BuildingsManager& manager) {
    _manager = manager;
    DoPopUp(CountdownSign());
}

void Train::TryArrive(bool showSign) {
    if (!_manager || SecondsLeft() > 0 || !_manager->CanTrainArrive(showSign)) return;
    if (_state != State::Away || _manager->IsWaitingLastStage()) return;
    if (UpgradeWatcher::IsBlocked() || FeedbackBanner::IsShown()) return;
    // FillTrain comes last because it already shows the cars and stocks the pile, which must not
    // happen for a trip that is then refused.
    if (FillTrain()) Arrive();
}

void Train::Disable() {
    _manager = nullptr;
    _move.Kill();
    Object().SetActive(false);
    OnOutOfService.Invoke();
}

void Train::RemoveItems(ResourceType type, int amount) {
    const Wagon* wagon = WagonFor(type);
    for (int i = 0; wagon && i < amount && wagon->pile->CanTake(); ++i) {
        wagon->pile->RemoveFromWarehouse().Object().Destroy();
    }
}

int Train::GetAmountInWarehouse(ResourceType type) const {
    const Wagon* wagon = WagonFor(type);
    return wagon ? wagon->pile->ItemAmount() : 0;
}

bool Train::IsBlockedToArrive() const {
    return _manager && !_manager->CanTrainArrive(false);
}

int Train::LoadFor(int need, int stack) {
    // With a stack of 20, a need of 29 is loaded whole, while a need of 30 loads 20 and leaves 10
    // for the next trip. A need of zero or less gives 0, which FillTrain takes as no trip.
    return need - stack <= kLargestRemainder ? std::max(need, 0) : stack;
}

std::string Train::CountdownText(float seconds) {
    const int whole = int(seconds);
    return fmt::format("{:02}:{:02}", whole % 3600 / 60, whole % 60);
}

void Train::OnCreated() {
    PopDownAtOnce(CountdownSign());
    _setup.cars->SetPosition(_setup.startPoint->Position());
    _setup.cars->SetActive(false);
    for (const Wagon& wagon : _setup.wagons) {
        wagon.zone->SetActive(false);
        wagon.pile->OnItemRemoved.Subscribe(this, &Train::OnItemRemoved);
    }
    for (const auto& [building, key] : _setup.itemTakeProgresses) {
        Shared<progression::QuestTargets>().SetTargetTransformByCondition(*_setup.wagons.at(0).zone, key);
    }
    Shared<LocalizerSyncer>().OnLanguageChanged.Subscribe(this, &Train::UpdateArrivingText);
}

void Train::OnFrame() {
    if (!_manager || _state == State::Called || Time::Now() < _nextTimerUpdate) return;
    _nextTimerUpdate = Time::Now() + kTimerUpdateRate;

    const bool isDue = SecondsLeft() < 0;
    // The flag still holds the previous poll's answer here, so the first poll after the due time
    // passes true and later retries pass false.
    if (isDue) TryArrive(!_showsArrivingText);
    CountdownSign().SetActive(!isDue || !IsBlockedToArrive());
    // Set before the text is written, since UpdateArrivingText does nothing while this is false.
    _showsArrivingText = isDue;
    isDue ? UpdateArrivingText() : _setup.timer->SetText(CountdownText(SecondsLeft()));
    OnTimerUpdated.Invoke(SecondsLeft());
}

const Train::Wagon* Train::WagonFor(ResourceType type) const {
    for (const Wagon& wagon : _setup.wagons) {
        if (wagon.pile->Type() == type) return &wagon;
    }
    return nullptr;
}

GameObject& Train::CountdownSign() const {
    return *_setup.timer->Object().Parent();
}

bool Train::FillTrain() {
    const std::optional<ReceiptItems> need = _manager->GetNeededItems();
    const Wagon* wagon = need ? WagonFor(need->Type) : nullptr;
    if (!wagon) return false;
    const int load = LoadFor(need->Amount, AtClamped(_setup.settings->Stacks, CountOf(_setup.stackProgress)));
    if (load <= 0) return false;

    _setup.cars->SetActive(true);
    _dropZone = wagon->zone;
    wagon->pile->Fill(load, wagon->pile->Object());
    return true;
}

void Train::Arrive() {
    OnTimerUpdated.Invoke(SecondsLeft());
    _state = State::Called;
    DoPopDown(CountdownSign());
    _manager->CanTrainArrive(true);  // Takes down a sign that materials gone by other ways have left standing.
    Sounds::Play(*_setup.hornSound);
    // SetOff kills the previous move, so it must run before PullIn stores the new one.
    SetOff();
    _arrival = StartRoutine(PullIn());
}

Routine Train::PullIn() {
    const TrainSettingsSO& settings = *_setup.settings;
    _move = _setup.cars->MoveTo(_setup.finishPoint->Position(), settings.MoveSpeed);
    _move.SetEase(settings.MoveEase).SetDelay(kStartDelay);
    // MoveSpeed serves as a duration in seconds: at 6, the camera's turn comes 2.3 seconds after
    // the call, a third of the way through the move's time.
    co_await Seconds(kStartDelay + settings.MoveSpeed / 3);
    if (_setup.camera && CountOf(_setup.cameraProgress) < kWatchedArrivals) {
        SaveFile::Instance().AddProgress(_setup.cameraProgress);
        ShowCamera(true);
    }
    co_await _move;

    _dropZone->SetActive(true);
    DoPopUp(*_dropZone);
    SetGoing(false);
    ShowCamera(false);
    OnTrainArrived.Invoke();
}

void Train::OnItemRemoved() {
    const std::string& building = SaveFile::Instance().buildingData().BuildingName;
    if (const std::string* key = _setup.itemTakeProgresses.Find(building)) level::ReportProgress(*key);

    const auto isLoaded = [](const Wagon& wagon) { return wagon.pile->CanTake(); };
    // Only a Called train may leave, so items removed while it is already on its way out do not
    // start a second departure.
    if (_state == State::Called && std::none_of(_setup.wagons.begin(), _setup.wagons.end(), isLoaded)) Leave();
}

void Train::Leave() {
    _state = State::Leaving;
    _arrival.Stop();  // Its load can be claimed while it is still pulling in.
    ShowCamera(false);
    SetOff(true);
    // The zone is captured by value, because a later FillTrain may point _dropZone at another
    // wagon's.
    DoPopDown(*_dropZone).OnComplete([zone = _dropZone] { zone->SetActive(false); });
    OnTrainLeave.Invoke();

    const TrainSettingsSO& settings = *_setup.settings;
    const std::vector<float> timers = settings.Timer();
    // The poll interval and the time of the move out are added to the timer: with a timer of 60
    // and a MoveSpeed of 6, the train is due 66.5 seconds after it starts to leave.
    _nextArriveTime =
        Time::Now() + AtClamped(timers, CountOf(_setup.speedProgress)) + kTimerUpdateRate + settings.MoveSpeed;
    _move = _setup.cars->MoveTo(_setup.leavePoint->Position(), settings.MoveSpeed);
    // Until this runs the state stays Leaving and TryArrive refuses, so no new load or arrival
    // begins while the cars are still pulling out.
    _move.SetEase(settings.MoveEase).SetUnscaled().OnComplete([this] {
        SetGoing(false);
        _setup.cars->SetPosition(_setup.startPoint->Position());
        _state = State::Away;
    });
    DoPulse(CountdownSign());
}

void Train::SetOff(bool backing) {
    _move.Kill();
    SetGoing(true, backing);
    // At a MoveSpeed of 6 the horn falls between 1 and 5.5 seconds; the max keeps the range from
    // turning upside down when the move is shorter than 1.5 seconds.
    const float hornDelay = Rng().Range(kHornLead, std::max(kHornLead, _setup.settings->MoveSpeed - kHornTail));
    Tween::DelayedCall(*this, hornDelay, [this] {
        if (IsActiveAndEnabled()) Sounds::Play(*_setup.hornSound);
    }).SetUnscaled();
}

void Train::SetGoing(bool going, bool backing) {
    for (const Handle<Animator>& animator : _setup.animators) {
        animator->SetBool("Going", going && !backing);
        animator->SetBool("Backing", going && backing);
    }
    if (_setup.effect) _setup.effect->SetPlaying(going);
    going ? Sounds::Play(*_setup.movingSound) : Sounds::Stop(*_setup.movingSound);
}

void Train::ShowCamera(bool shown) {
    if (_setup.camera) _setup.camera->SetActive(shown);
}

void Train::UpdateArrivingText() {
    std::string text;
    if (_showsArrivingText && Shared<LocalizerSyncer>().GetLocalizationById(_setup.arrivingLocId, text)) {
        _setup.timer->SetText(text);
    }
}

}  // namespace economy
