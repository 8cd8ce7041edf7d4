/*
 * Moves a bird between growing, roaming, being chased, carried, nesting and landing. One routine
 * at a time steers it, Walk or Run, held in _moveRoutine, while _canCatch and _isInBackPack
 * together decide whether a catcher can touch it at all. Trigger contact starts a chase and fills
 * the catch bar; a full bar hands the bird to the catcher's backpack, and Release brings it back
 * with a jump that ends in OnLanded. Init has to supply the record and idle areas before the bird
 * can roam or eat.
 */
#include "animals/birds/BaseBird.h"

#include <cmath>

#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/fillbars/FillBar.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/player/PlayerRoles.h"
#include "level/progress/SimpleProgressCaller.h"

namespace animals {
namespace {

using level::IBirdsCatcher;

constexpr float kSpeedTolerance = 0.01f;
constexpr float kWalkingGait = 0.4f;
constexpr float kArrivalRange = 0.5f;
constexpr float kFleeStep = 2;
constexpr float kFullStackOvershoot = 1.3f;
constexpr float kModelSettleTime = 0.15f;
constexpr float kLandingSearchRange = 2;
constexpr float kReleaseJumpTime = 0.4f;

}  // namespace

void BaseBird::Init(std::shared_ptr<BirdsData> data, Areas idleAreas) {
    _data = std::move(data);
    _idleAreas = std::move(idleAreas);
    _idlePos = GetIdlePoint();
    _cachedWalkSpeed = _setup.walkSpeed.GetRandom();
    _isInBackPack = false;
    _canCatch = _data->Status == BirdStatus::Old;

    // Only a Born record shows the chick. A Nesting one shows the adult, which can neither be
    // caught nor starts to roam here.
    ShowAge(_data->Status == BirdStatus::Born);
    ShowCarried(false);
    _setup.catchFillBar->Init(_setup.catchDuration, false);
    if (_canCatch) Roam(false);
    // Zero means that no amount has been drawn yet. A chick with a saved remainder keeps it, so
    // loading does not start its growth over.
    if (_isChick && _data->FeedAmount == 0) _data->FeedAmount = _setup.durationToGrowUp.GetRandom();
}

void BaseBird::SetAsChild() {
    ShowAge(true);
    ShowCarried(false);
}

void BaseBird::SetNesting(bool nesting, Vec3 dropPoint) {
    Agent().SetEnabled(false);
    Figure().SetBool("Nesting", nesting);
    _data->Status = nesting ? BirdStatus::Nesting : BirdStatus::Old;
    // Set before Release, because the landing starts the walk and the bird must count as roaming
    // by then.
    _canCatch = !nesting;
    if (!nesting) Release(dropPoint);
}

void BaseBird::MarkEggLaid() {
    _data->Status = BirdStatus::Old;
}

void BaseBird::OnFeed() {
    // A hatchling has no record until Init, so eating before that changes nothing.
    if (!_data || _data->Status != BirdStatus::Born) return;
    // The amount is in seconds of eating: a chick that drew 9 grows up after 9 seconds of fed
    // frames, and time at an empty trough does not count.
    _data->FeedAmount -= Time::Delta();
    Figure().SetTrigger("Feed");
    if (_data->FeedAmount <= 0) GrowUp();
}

void BaseBird::GrowUp() {
    _data->Status = BirdStatus::Old;
    _canCatch = true;
    // Has to precede ShowCarried, which poses whichever figure _isChick selects.
    ShowAge(false);
    ShowCarried(false);
    DoPopUp(Object(), {.target = Vec3(_setup.oldSize)});
    Roam(false);
    OnGrowUp.Invoke(*this);
}

void BaseBird::Add(level::BackpackController& backpack) {
    _setup.collider->SetEnabled(false);
    // Stopped before the agent is switched off, as Walk and Run would otherwise go on giving it
    // destinations.
    _moveRoutine.Stop();
    Agent().SetEnabled(false);
    _isInBackPack = true;
    ShowCarried(true);
    BackpackItem::Add(backpack);
}

void BaseBird::Release(Vec3 dropPoint) {
    KillMovement();
    Object().SetParent(nullptr);
    Object().SetActive(true);
    Child().LocalMoveTo(kZero, kModelSettleTime);
    _setup.catchFillBar->SetCurrent(0);
    // Stays true through the jump, so IsRoaming() is false and nobody can start a chase until
    // OnLanded clears it.
    _isInBackPack = true;
    ShowCarried(false);

    // A zero point stands for "none given", so the world's origin cannot be asked for. The bird
    // then picks a spot around itself, at most the drawn radius away.
    if (dropPoint == kZero) {
        dropPoint = Flat(Position() + Rng().InsideUnitSphere() * _setup.randomReleaseRadius.GetRandom());
    }
    // The point may lie off the walkable ground, so the nearest match within 2 units is used, or
    // an idle point when there is none.
    const std::optional<Vec3> ground = Navigation::SamplePosition(dropPoint, kLandingSearchRange);
    const Vec3 landing = ground ? *ground : GetIdlePoint();
    const Sequence jump =
        Sequence(*this)
            .Append(Object().JumpTo(landing, _setup.jumpReleasePower.GetRandom(), 1, kReleaseJumpTime))
            .Join(Object().RotateTo(LookRotation(Flat(landing - Position())), kReleaseJumpTime));
    AddMoveTween(jump.OnComplete([this, landing] { OnLanded(landing); }), true);
}

void BaseBird::RemoveData() {
    // The record leaves the save before the event goes out, so listeners that look there no longer
    // find this bird.
    RemoveFirst(SaveFile::Instance().birds(), _data);
    Shared<OnBirdDisappearEvent>().Invoke(*this);
}

void BaseBird::OnCreated() {
    BackpackItem::OnCreated();
    ShowAge(false);
    ShowCarried(true);
}

void BaseBird::OnEnabled() {
    // A random phase keeps birds from idling in step. Both figures get it, since the chick may
    // give way to the adult later.
    const float offset = Rng().Range(0.f, 1.f);
    _setup.chick->SetFloat("IdleOffset", offset);
    _setup.adult->SetFloat("IdleOffset", offset);
}

void BaseBird::OnFrame() {
    const bool isMoving = Agent().IsEnabled() && Length(Agent().Velocity()) > kSpeedTolerance;
    // The gait follows from the speed that was set, not the actual one: with a walking speed of
    // 0.9, a set speed of 0.9 gives 0.4 and a chase at 2.5 gives 1.
    const float gait = std::abs(Agent().Speed() - _cachedWalkSpeed) <= kSpeedTolerance ? kWalkingGait : 1;
    Figure().SetFloat("Speed", isMoving ? gait : 0);
}

// The first contact only starts the chase; later ones from the same catcher add up time. At a
// catchDuration of 2 he has to stay inside the collider for two seconds.
void BaseBird::OnTriggerStay(Collider& other) {
    IBirdsCatcher* catcher = CatcherOf(other);
    if (!catcher) return;
    if (!_catcher) {
        if (catcher->CanCatchBird(*this)) StartChase(*catcher);
        return;
    }
    _currentCatchDuration += Time::Delta();
    _setup.catchFillBar->SetCurrent(_currentCatchDuration);
    if (_currentCatchDuration >= _setup.catchDuration) OnCatchComplete();
}

void BaseBird::OnTriggerExit(Collider& other) {
    // A bird just put into a backpack is no longer roaming, so CatcherOf yields nothing and an
    // exit cannot set it walking again.
    if (!CatcherOf(other)) return;
    EndChase();
    Roam(true);
}

/// None while the bird cannot be caught, or somebody else is after it.
IBirdsCatcher* BaseBird::CatcherOf(const Collider& other) const {
    IBirdsCatcher* catcher = IsRoaming() ? other.Object().Find<IBirdsCatcher>() : nullptr;
    return !_catcher || _catcher.Get() == catcher ? catcher : nullptr;
}

void BaseBird::StartChase(IBirdsCatcher& catcher) {
    _catcher = &catcher;
    _currentCatchDuration = 0;
    _setup.catchFillBar->SetCurrent(0);
    _setup.catchFillBar->Show();
    catcher.AddCatchingBird(*this);
    SetPace(_setup.runSpeed.GetRandom() * catcher.BirdsFearLevel());
    _moveRoutine.Stop();
    _moveRoutine = StartRoutine(Run());
}

void BaseBird::EndChase() {
    if (_catcher) _catcher->RemoveCatchingBird(*this);
    _catcher = nullptr;
    _setup.catchFillBar->Hide();
}

void BaseBird::OnCatchComplete() {
    // Starting from zero means that a catcher with a full stack must keep up for another whole
    // catchDuration before the next attempt. The chase itself goes on.
    _currentCatchDuration = 0;
    level::BackpackController& stack = _catcher->Backpack();
    if (!stack.CanAdd()) return _setup.catchFillBar->PopUp(kFullStackOvershoot);
    // Clears _catcher, which is why the stack was fetched first.
    EndChase();
    Add(stack);
    if (stack.IsPlayer()) Sounds::Play(VoiceOfBird(Type()));
    Shared<BirdCaughtEvent>().Invoke(Type(), 1);
    level::Call(_setup.onCatchProgress);
}

void BaseBird::OnLanded(Vec3 point) {
    _isInBackPack = false;
    _setup.collider->SetEnabled(true);
    Agent().SetEnabled(true);
    Agent().Warp(point);
    Roam(false);
}

void BaseBird::Roam(bool firstDelay) {
    Agent().SetEnabled(true);
    SetPace(_cachedWalkSpeed);
    _moveRoutine.Stop();
    _moveRoutine = StartRoutine(Walk(firstDelay));
}

// Runs until _moveRoutine is stopped. Each round heads for a random idle point and gives up on it
// after idleDelay seconds, so an unreachable target cannot hold the bird for good.
Routine BaseBird::Walk(bool firstDelay) {
    if (firstDelay) co_await Seconds(_setup.idleDuration.GetRandom());
    while (true) {
        const Vec3 target = GetIdlePoint();
        Agent().SetDestination(target);
        float patience = _setup.idleDelay.GetRandom();
        for (; patience > 0 && !IsInRangeXZ(Position(), target, kArrivalRange); patience -= Time::Delta()) {
            co_await NextFrame();
        }
        // Guarantees one wait per round. If the new target is already within range, the loop above
        // waits for nothing, and rounds could follow each other within a single frame.
        co_await NextFrame();
    }
}

// Aims 2 units straight away from the catcher every frame. Without a path, or at maxRunRange or
// more from the idle point drawn in Init, it makes for a random idle point instead, which keeps
// the chase near the yard. It ends once EndChase clears _catcher.
Routine BaseBird::Run() {
    while (_catcher) {
        const Vec3 away = LookRotation(Flat(Position() - _catcher->Transform().Position())) * kForward;
        Agent().SetDestination(Position() + away * kFleeStep);
        if (!Agent().HasPath() || Distance(Position(), _idlePos) >= _setup.maxRunRange) {
            Agent().SetDestination(GetIdlePoint());
        }
        co_await NextFrame();
    }
}

void BaseBird::SetPace(float speed) {
    Agent().SetSpeed(speed);
    // Scales the leg animation to the pace: at a defaultSpeed of 2, walking at 0.9 plays it at
    // 0.45 and running at 3 at 1.5.
    Figure().SetFloat("SpeedMod", speed / _setup.defaultSpeed);
}

void BaseBird::ShowAge(bool isChick) {
    _isChick = isChick;
    Object().SetLocalScale(isChick ? _setup.childSize : _setup.oldSize);
    _setup.chick->Object().SetActive(isChick);
    _setup.adult->Object().SetActive(!isChick);
}

// Poses only the figure that shows now, so a change of age has to be followed by a call to this.
// Carried, a bird 0.6 high has its figure lowered by 0.3.
void BaseBird::ShowCarried(bool carried) {
    Figure().SetBool("Catched", carried);
    // Stacks and piles place an item by its middle.
    Figure().Object().SetLocalPosition(carried ? kUp * (-Size().y / 2) - kForward * _setup.carriedSetBack : kZero);
}

}  // namespace animals
