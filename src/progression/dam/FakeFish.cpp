/*
 * Swims decorative fish about and varies how many are out. Run() fills the school and starts a
 * loop that adds or removes fish at intervals, moving them between a list of enabled ones and a
 * list of resting ones kept for reuse. Each fish runs three routines side by side: two set its
 * mood and target speeds, and the third reads these to move it.
 */
#include "progression/dam/FakeFish.h"

#include "core/common/Extensions.h"
#include "core/pops/Pops.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace progression {
namespace {

constexpr float kArrivalRange = 0.25f;
/// A hop stops this short of the point it aims at.
constexpr float kHopMargin = 0.05f;

// Needs at least one fish in `from`: AddFish() checks for it, and DrawChange() limits how many may
// leave.
Handle<FakeFish> MoveRandomFish(std::vector<Handle<FakeFish>>& from, std::vector<Handle<FakeFish>>& to) {
    to.push_back(Rng().Pick(from));
    std::erase(from, to.back());
    return to.back();
}

}  // namespace

void FakeFish::Init(Waters collidersToSwim) {
    _collidersToSwim = std::move(collidersToSwim);
    _targetPos = RandomPoint();
    _targetChillSpeed = _setup.minMaxSpeedChill.GetRandom();
    _targetActiveSpeed = _setup.minMaxSpeedActiveMode.GetRandom();
    _isActiveMod = Rng().Chance(0.5f);
    Release();
}

void FakeFish::OnCreated() {
    _currentSpeed = _setup.minMaxSpeedChill.GetRandom();
    _setup.animator->SetFloat("IdleOffset", Rng().Value());
}

// A new fish has no waters yet and is released by Init(); one that is brought back still has them
// and starts afresh here.
void FakeFish::OnEnabled() {
    if (!_collidersToSwim.empty()) Release();
}

void FakeFish::Release() {
    Object().SetPosition(RandomPoint());
    Object().SetRotation(Yaw(Rng().Range(0.f, 360.f)));
    StartRoutine(AlternateMoods());
    StartRoutine(VaryCalmSpeed());
    StartRoutine(Swim());
}

Routine FakeFish::AlternateMoods() {
    while (true) {
        // A fish that starts out lively skips the first calm wait.
        if (!_isActiveMod) co_await Seconds(_setup.activeModeRate.GetRandom());
        _targetActiveSpeed = _setup.minMaxSpeedActiveMode.GetRandom();
        _isActiveMod = true;
        co_await Seconds(_setup.activeModeDuration.GetRandom());
        _isActiveMod = false;
    }
}

Routine FakeFish::VaryCalmSpeed() {
    while (true) {
        co_await Seconds(_setup.speedChangeRate.GetRandom());
        _targetChillSpeed = _setup.minMaxSpeedChill.GetRandom();
    }
}

Routine FakeFish::Swim() {
    while (true) {
        Move(_isActiveMod ? _targetActiveSpeed : _targetChillSpeed);
        // Swim() waits until the hop is over, so only one of the two moves the fish in a frame.
        if (IsInRangeXZ(Position(), _targetPos, kArrivalRange)) co_await Hop();
        co_await NextFrame();
    }
}

Routine FakeFish::Hop() {
    const Vec3 aim = RandomPoint();
    // An aim 1 unit away leaves 0.95 of room, so a drawn 1.5 is cut to 0.95; an aim nearer than
    // the margin leaves 0 and the fish stays put.
    const float room = std::max(Distance(Position(), aim) - kHopMargin, 0.f);
    _targetPos = MoveTowards(Position(), aim, std::min(_setup.betweenPointsMaxDistance.GetRandom(), room));

    const float speed = _setup.betweenPointsSpeed.GetRandom();
    for (float left = _setup.betweenPointsIdleTime.GetRandom(); left > 0; left -= Time::Delta()) {
        co_await NextFrame();
        Move(speed);
    }
    _targetPos = RandomPoint();
}

void FakeFish::Move(float wantedSpeed) {
    _currentSpeed = MoveTowards(_currentSpeed, wantedSpeed, Time::Delta() * _setup.speedChangeMod);
    // At the defaults a speed of 1.5 lies halfway between 0.4 and 2.6, which gives a SpeedMod of
    // 2.
    const float effort = InverseLerp(_setup.minMaxSpeedChill.Min, _setup.minMaxSpeedActiveMode.Max, _currentSpeed);
    _setup.animator->SetFloat("SpeedMod",
                              Lerp(_setup.animatorSpeedModRange.Min, _setup.animatorSpeedModRange.Max, effort));

    Object().SetPosition(MoveTowards(Position(), _targetPos, _currentSpeed * Time::Delta()));
    const Vec3 direction = Normalized(_targetPos - Position());
    // On the target itself there is no direction to face, so the last heading stays.
    if (direction == kZero) return;
    Object().SetRotation(
        RotateTowards(Object().Rotation(), LookRotation(direction), _setup.rotationSpeed * Time::Delta()));
}

Vec3 FakeFish::RandomPoint() const {
    return Rng().Inside(Rng().Pick(_collidersToSwim)->WorldBounds());
}

void FakeFishesController::Run() {
    for (int count = _setup.amount.GetRandom(); count > 0; --count) AddFish();
    StartRoutine(Change());
}

void FakeFishesController::OnFirstFrame() {
    if (_setup.runOnStart) Run();
}

Routine FakeFishesController::Change() {
    while (true) {
        co_await Seconds(_setup.amountChangeRate.GetRandom());
        const int change = DrawChange();
        for (int left = std::abs(change); left > 0; --left) {
            if (change > 0) {
                AddFish();
            } else {
                co_await RemoveFish();
            }
            co_await Seconds(_setup.enableDisableRate.GetRandom());
        }
    }
}

int FakeFishesController::DrawChange() const {
    const int most = _setup.amountChangeRange.GetRandom();
    const int size = Count(_enabledList);
    // With bounds of 5 and 10, a size of 8 and a draw of 7, growing gives 2 and shrinking gives
    // -3, so the size stays within bounds.
    const bool grows = size <= _setup.amount.Min || (size < _setup.amount.Max && Rng().Chance(0.5f));
    return grows ? std::min(most, _setup.amount.Max - size) : -std::min(most, size - _setup.amount.Min);
}

void FakeFishesController::AddFish() {
    if (!_disabledList.empty()) {
        GameObject& rested = MoveRandomFish(_disabledList, _enabledList)->Object();
        rested.SetActive(true);
        DoPulse(rested);
        return;
    }

    FakeFish& fish = Instantiate(_setup.fishTemplate, &Object()).Get<FakeFish>();
    DoPopUp(fish.Object());
    fish.Init(_setup.colliders);
    _enabledList.emplace_back(fish);
}

Routine FakeFishesController::RemoveFish() {
    // The fish counts as resting before its pop ends, but Change() waits for that and so cannot
    // bring it back half shrunk.
    const Handle<FakeFish> fish = MoveRandomFish(_enabledList, _disabledList);
    const Tween pop = DoPopDown(fish->Object());
    co_await pop;
    fish->Object().SetActive(false);
}

}  // namespace progression
