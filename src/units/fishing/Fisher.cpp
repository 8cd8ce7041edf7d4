/*
 * Runs a fisher's casts as a chain of routines. EnterFishingMode brings him to his place and pose,
 * then FishingRoutine repeats Cast until StopFishing ends it and sends him back. Cast and the
 * outside world meet in _rodState: the throw's clip sets Thrown, Reel sets Caught, and Cast waits
 * for both. The fish in _currentFish belongs to the cast until it is landed, lost or forgotten.
 */
#include "units/fishing/Fisher.h"

#include "core/common/Extensions.h"
#include "core/pops/Pops.h"
#include "core/sound/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "units/fishing/Fish.h"
#include "units/fishing/FishingController.h"

namespace units {
namespace {

constexpr float kTurnSeconds = 0.25f;
/// Of a second: how fast the figure blends into the fishing pose and out of it.
constexpr float kBlendPace = 3;
/// Round the fish of a catch of several, in units.
constexpr float kExtraFishSpread = 0.5f;
constexpr float kExtraFishPop = 0.15f;

}  // namespace

const FisherSettingsSO& Fisher::Settings() const {
    // Static, so that a reference can be returned even before he has a controller.
    static const FisherSettingsSO kDefaults;
    return _fishingController ? _fishingController->Settings() : kDefaults;
}

void Fisher::OnCreated() {
    _setup.rod->SetLocalScale(kZero);
    _setup.rod->SetActive(false);
    _setup.hook->SetActive(false);
}

void Fisher::OnDisabled() {
    // A cast cut short by the fisher going away leaves nothing in the water.
    ForgetFish();
    _isFishing = false;
    _hasThrown = false;
    _isFishBiting = false;
    _setup.hook->SetActive(false);
}

void Fisher::OnLateFrame() {
    // The hook's activity is the one switch for the line: hiding the hook clears it too.
    if (!_setup.hook->IsActive()) return _setup.line->Clear();
    const std::array points{_setup.rodTip->Position(), _setup.hook->Position()};
    _setup.line->SetPoints(points);
}

void Fisher::EnterFishingMode(FishingController& controller, Handle<GameObject> startPoint, Prefab fishTemplate,
                              FishWaters fishColliders) {
    _fishingController = controller;
    _fishTemplate = std::move(fishTemplate);
    _fishColliders = std::move(fishColliders);
    _occupiedPoint = startPoint;
    // The spot's data is stored first, since an override may call back at once or much later.
    OnBeforeMoveToStartPoint([this, startPoint] { ArriveAtStart(startPoint); });
}

void Fisher::SetInitialPoint(Handle<GameObject> point) {
    _initialPos = point ? point->Position() : Position();
}

void Fisher::ArriveAtStart(Handle<GameObject> startPoint) {
    if (!startPoint) return StartFishing();
    MoveToPoint(startPoint->Position(), [this, startPoint] {
        // The point is checked again because an override of MoveToPoint may take time to arrive,
        // and the point may be gone by then.
        const Quat facing = startPoint ? startPoint->Rotation() : Object().Rotation();
        StartRoutine(Turn(facing, [this] { StartFishing(); }));
    });
}

Routine Fisher::Turn(Quat rotation, Action onComplete) {
    co_await Object().RotateTo(rotation, kTurnSeconds);
    // The throw waits for the full pose, as onComplete leads to StartFishing.
    co_await ChangeFishingAnimator(true);
    onComplete();
}

// This version puts him there at once and calls back before it returns; callers must cope with
// both this and a later arrival.
void Fisher::MoveToPoint(Vec3 position, Action onArrived) {
    Object().SetPosition(position);
    onArrived();
}

Routine Fisher::ChangeFishingAnimator(bool fishingMode) {
    // At a pace of 3 the blend takes about a third of a second. The weights are set before the
    // exit test, so they end at exactly 0 and 1.
    for (float t = 0;; t += kBlendPace * Time::Delta()) {
        const float share = std::min(t, 1.f);
        const float fishing = fishingMode ? share : 1 - share;
        _setup.animator->SetLayerWeight("Fishing", fishing);
        _setup.animator->SetLayerWeight("Base Layer", 1 - fishing);
        _setup.animator->SetLayerWeight("Legs", 1 - fishing);
        if (t >= 1) co_return;
        co_await NextFrame();
    }
}

void Fisher::StartFishing() {
    _rodState = RodState::ReadyToThrow;
    _isFishing = true;
    _isFishBiting = false;
    ResetAnimators();
    _fishingRoutine = StartRoutine(FishingRoutine());
}

Routine Fisher::FishingRoutine() {
    while (_isFishing) {
        ResetAnimators();
        co_await Cast();
    }
}

Routine Fisher::Cast() {
    _isFishBiting = false;
    _hasThrown = false;
    co_await Until([this] { return CanProceedFishing(); });

    // Set again after the wait, because a reel asked for meanwhile leaves Caught, and
    // OnAnimationRodThrowComplete accepts nothing but ReadyToThrow.
    _rodState = RodState::ReadyToThrow;
    ThrowRod();
    co_await Until([this] { return _rodState == RodState::Thrown; });
    _hasThrown = true;
    _setup.hook->SetActive(true);

    const float total = Settings().DelayToBite.GetRandom();
    // The fish appears within the first third of the delay and swims for the rest, so the bite
    // comes `total` seconds after the line lands. With 6 seconds and a lead of 1.5, it swims for
    // 4.5.
    const float lead = Rng().Range(0.f, total / 3);
    co_await Seconds(lead);

    ForgetFish();
    const Vec3 from = RandomWaterPoint();
    GameObject& fishObject = Instantiate(_fishTemplate, nullptr, from);
    // Aims at the hook's place at the fish's own height, which keeps its body level.
    fishObject.LookAt(WithY(_setup.hook->Position(), from.y));
    _currentFish = fishObject.Get<Fish>();
    _currentFish->SetAsStacked(false);
    _currentFish->MoveToHook(*_setup.hook, total - lead, [this] {
        _isFishBiting = true;
        Hear(SoundType::Bite);
    });
    // With misses on, a reel before the bite ends the wait and loses the fish. With misses off,
    // that reel stays in _rodState and lands the fish as soon as it bites.
    co_await Until([this] { return _isFishBiting || (_canMiss && _rodState == RodState::Caught); });
    // Raised after an early reel as well; IsFishBiting tells the two apart.
    OnBiting.Invoke();

    if (!_isFishBiting) {
        SetOnBoth("FishingMissed", true);
        co_await Miss();
    } else {
        // Whether this fish can get away is settled as it bites: a lesson that ends meanwhile cannot lose it.
        const bool canMiss = _canMiss;
        _currentFish->SetAsBiting(true);
        SetOnBoth("FishingBiting", true);
        const double now = Time::Now();
        // With a range of 0.3 to 2 seconds, a reel at 0.2 is too soon and one at 1 is in time.
        // With none by 2, the wait ends with the rod still Thrown, which counts as a failure
        // below.
        const double soonest = now + Settings().MinMaxTimeToCatch.Min;
        const double deadline = now + Settings().MinMaxTimeToCatch.Max;
        co_await Until([this, canMiss, deadline] {
            return _rodState == RodState::Caught || (canMiss && Time::Now() >= deadline);
        });
        OnCaught.Invoke();
        SetOnBoth("FishingBiting", false);

        // Even a timely reel can fail: with a MissChance of 20, draws from 0 to 20 lose the fish.
        // None of this applies when canMiss was false at the bite.
        const int draw = Rng().Range(0, 101);
        const bool failed = canMiss && (Time::Now() <= soonest || Settings().MissChance >= float(draw) ||
                                        _rodState == RodState::Thrown);
        if (failed) {
            co_await Miss();
        } else {
            co_await Catch();
        }
    }

    _rodState = RodState::ReadyToThrow;
    _isFishBiting = false;
    _hasThrown = false;
    // Miss or Catch has emptied _currentFish by now, so hiding the hook clears away the line and
    // ends the cast.
    _setup.hook->SetActive(false);
    co_await Seconds(Settings().DelayToThrow.GetRandom());
}

// After an early reel the fish is still swimming in. MoveAway stops that swim, so its callback
// cannot mark a bite in the next cast.
Routine Fisher::Miss() {
    if (_currentFish) {
        _currentFish->MoveAway(RandomWaterPoint());
        _currentFish = nullptr;  // It is gone on its own.
    }
    co_await NextFrame();
}

Routine Fisher::Catch() {
    Hear(SoundType::Reel);
    co_await Seconds(Settings().DelayToAddCaughtFish);
    OnFishCaught();
    co_await NextFrame();
}

void Fisher::OnFishCaught() {
    // The handle is emptied before the fish is handed over, so a later ForgetFish cannot destroy
    // one that already lies in a pile.
    const Handle<Fish> fish = std::exchange(_currentFish, nullptr);
    if (!fish) return;
    fish->SetAsStacked(true);
    const int count = Settings().AmountByCatch.GetRandom();
    if (count <= 0) return fish->MoveAway(RandomWaterPoint());
    // The hooked fish is one of the count: with 3, two more are made around it and all three are
    // handed over.
    for (int extra = 1; extra < count; ++extra) {
        const Vec3 at = fish->Position() + Rng().InsideUnitSphere() * kExtraFishSpread;
        GameObject& another = Instantiate(_fishTemplate, nullptr, at, Yaw(Rng().Range(0.f, 360.f)));
        DoPopUp(another.Get<Fish>().Child(), {.duration = kExtraFishPop});
        another.Get<Fish>().SetAsStacked(true);
        HandleCaughtFish(another.Get<Fish>());
    }
    HandleCaughtFish(*fish);
}

void Fisher::StopFishing() {
    _isFishing = false;
    // The routine can be cut off at any of its waits, so Stop repeats the clean-up that Cast would
    // have done.
    _fishingRoutine.Stop();
    StartRoutine(Stop());
}

Routine Fisher::Stop() {
    ForgetFish();
    _hasThrown = false;
    _isFishBiting = false;
    _setup.hook->SetActive(false);
    // The missed flag stays up for one frame so that the animators can see it before
    // ResetAnimators clears it.
    SetOnBoth("FishingMissed", true);
    SetOnBoth("FishingBiting", false);
    co_await NextFrame();
    ResetAnimators();
    co_await ChangeFishingAnimator(false);
    // The controller is told last, once he has arrived, and is given the point he occupied.
    MoveToPoint(_initialPos, [this] {
        OnAfterStopFishing();
        ExitFishingMode();
    });
}

void Fisher::ExitFishingMode() {
    if (_fishingController) _fishingController->ExitFishingMode(*this, _occupiedPoint);
}

void Fisher::OnEnterFishingZone() {
    _setup.rod->SetActive(true);
    _rodPop = DoPopUp(*_setup.rod, {.target = kOne, .fromZero = false});
}

void Fisher::OnExitFishingZone() {
    // The rod stays active while it shrinks and is switched off only afterwards.
    _rodPop = DoPopDown(*_setup.rod, {.onPopped = [rod = _setup.rod] { rod->SetActive(false); }});
}

void Fisher::OnAnimationRodThrowComplete() {
    // A clip event that comes after the reel must not turn Caught back into Thrown, or the reel
    // would be lost.
    if (_rodState != RodState::ReadyToThrow) return;
    _rodState = RodState::Thrown;
    Hear(SoundType::Splash);
}

void Fisher::ThrowRod() {
    Hear(SoundType::Cast);
    for (Animator* animator : {_setup.animator.Get(), _setup.rodAnimator.Get()}) {
        animator->ResetTrigger("FishingThrow");
        animator->SetTrigger("FishingThrow");
    }
}

void Fisher::ResetAnimators() {
    SetOnBoth("FishingBiting", false);
    SetOnBoth("FishingThrow", false);
    SetOnBoth("FishingMissed", false);
}

void Fisher::SetOnBoth(std::string_view parameter, bool value) {
    _setup.animator->SetBool(parameter, value);
    _setup.rodAnimator->SetBool(parameter, value);
}

Vec3 Fisher::RandomWaterPoint() const {
    // Without water boxes, fish come from and leave to a point 2 units from the hook along the
    // forward axis.
    if (_fishColliders.empty()) return _setup.hook->Position() + kForward * 2.f;
    return Rng().Inside(Rng().Pick(_fishColliders)->WorldBounds());
}

void Fisher::Hear(SoundType sound) const {
    // The hired fishermen cast all day wherever the player is; only his own rod is heard.
    if (IsPlayer()) Sounds::Play(sound);
}

// Destroys only a fish the cast still holds; one that was landed or swam off has already left the
// handle.
void Fisher::ForgetFish() {
    if (const Handle<Fish> fish = std::exchange(_currentFish, nullptr)) fish->Object().Destroy();
}

}  // namespace units
