/*
 * Runs a raider from his arrival to his escape or his cell. Init gives him a speed and hands him
 * to the strategy controller, which steers him through GoTo and GoToExit until a lasso stops it.
 * From then on OnFrame tows him along, until MoveToPrison and MoveTo walk him to a cell. Loot from
 * a pile is counted in the save file when he takes it and uncounted when he is caught or gets
 * away.
 */
#include "units/bandits/Bandit.h"

#include <utility>

#include "animals/herd/BaseAnimal.h"
#include "core/common/Extensions.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "level/carrying/BackpackController.h"
#include "level/lasso/LassoTarget.h"
#include "level/piles/Warehouse.h"
#include "level/ropes/SimpleRope.h"
#include "units/bandits/BanditStrategies.h"

namespace units {
namespace {

constexpr float kExitTolerance = 0.25f;
constexpr float kCellTolerance = 0.5f;
constexpr float kTurnDuration = 0.25f;

}  // namespace

void Bandit::Init(const BanditInfo& info, std::shared_ptr<Raid> raid) {
    _info = info;
    _raid = std::move(raid);
    // Clamped to the list, which must not be empty: with three speeds, level 7 uses index 2.
    _defaultSpeed = _setup.speeds.at(std::clamp(info.Level, 0, Count(_setup.speeds) - 1));
    _setup.agent->SetSpeed(_defaultSpeed);
    _setup.agent->SetEnabled(true);
    _setup.agent->Warp(Position());
    // Comes last, because the controller may send him to the exit at once, and Escape needs _raid
    // and a working agent.
    _setup.strategyController->Init(*this, info, _raid);
}

bool Bandit::CanInteract(const GameObject& with) const {
    const animals::BaseAnimal* animal = GetAnimal();
    return !_isCaught && animal && &animal->Object() == &with;
}

animals::BaseAnimal* Bandit::GetAnimal() const {
    return _setup.strategyController->TargetAnimal.Get();
}

void Bandit::GoTo(Vec3 position) {
    _setup.agent->SetDestination(position);
}

void Bandit::GoToExit(bool withLoot) {
    if (withLoot) _movingToExitWithLoot = true;
    // Two escapes running side by side would both go on to destroy him.
    _exitRoutine.Stop();
    _exitRoutine = StartRoutine(Escape());
}

void Bandit::Pause(bool paused) {
    _paused = paused;
    _setup.agent->ResetPath();
    LassoTarget().Pause(paused);
}

void Bandit::MoveToPrison(Vec3 position) {
    _movingToPrison = true;
    GoTo(position);
}

void Bandit::MoveTo(GameObject& point, Action onComplete) {
    _exitRoutine.Stop();
    OnPrisoned.Invoke(*this);
    // Towing has overwritten the speed with one taken from the line, so his own is put back.
    _setup.agent->SetSpeed(_defaultSpeed);
    StartRoutine(WalkIntoCell(point, std::move(onComplete)));
}

void Bandit::Remove() {
    Tween::DelayedCall(*this, _setup.removeIn, [this] { Object().Destroy(); });
}

void Bandit::OnCreated() {
    BaseWorker::OnCreated();
    _setup.agent->SetEnabled(false);
    _setup.lassoPart->SetActive(false);
    LassoTarget().Init(*this);
    LassoTarget().OnCaughtStart.Subscribe(this, &Bandit::OnCaughtStart);
    LassoTarget().OnCaught.Subscribe(this, &Bandit::OnCaught);
    Shared<level::CatchableListSO>().List().emplace_back(this);
    // Relies on the new item being the last in the backpack when the event is raised.
    Backpack().OnItemAdded.Subscribe(this, [this] { CountLoot(*Backpack().Items().back(), true); });
}

void Bandit::OnFrame() {
    NavAgent& agent = *_setup.agent;
    Animator().SetFloat("Speed", Length(agent.Velocity()));

    const level::LassoTarget& line = LassoTarget();
    // He is towed only while caught, not paused and not sent to the prison; otherwise Follow would
    // compete with the destination that MoveToPrison set.
    if (_paused || _movingToPrison || !line.IsCaught()) return;
    // A line speed of 4 with the default factor of 0.95 gives 3.8, a little slower than his
    // captor.
    agent.SetSpeed(line.GetSpeed() * _setup.speedMod);
    _towing.Follow(agent, line.TargetPoint().Position(), line.Point().Position(), line.IsStretched());
}

void Bandit::OnRopeStick(bool sticked) {
    BaseWorker::OnRopeStick(sticked);
    OnRopeSticked.Invoke();
}

void Bandit::OnCaughtStart() {
    // Stops Escape before its last steps, so he is not destroyed and his loot is not written off.
    _exitRoutine.Stop();
    // Escape was already shrinking him and his animal, so both get a pulse.
    if (std::exchange(_isVanishing, false)) {
        DoPulse(Object());
        if (animals::BaseAnimal* animal = GetAnimal()) DoPulse(animal->Object());
    }
    _isCaught = true;
    _setup.strategyController->Disable();
    RemoveFirst(Shared<level::CatchableListSO>().List(), this);
}

void Bandit::OnCaught(level::ILassoCatcher& catcher) {
    _setup.lassoPart->SetActive(true);
    Animator().SetBool("Catched", true);
    Animator().SetTrigger("Catch");
    // Comes before Caught, so that its listeners find him without his loot.
    GiveLootBack();
    Caught.Invoke(*this);
    if (catcher.IsPlayer()) Shared<BanditCaughtEvent>().Invoke(1);
}

void Bandit::GiveLootBack() {
    // Asks the rope and not GetAnimal, because an animal that he is merely after is not tied yet.
    if (animals::BaseAnimal* animal = Rope().GetAnimal()) {
        Rope().Free();
        Rope().Unstick();
        animal->ReleaseFromBandit();
    }
    while (Backpack().CanTake()) {
        level::BackpackItem& item = *Backpack().Items().back();
        CountLoot(item, false);
        item.Remove(Backpack(), {.position = item.Position()});
        item.KillMovement();
        item.ReturnToLastWarehouse();
    }
}

Routine Bandit::WalkTo(Vec3 position, float tolerance) {
    _setup.agent->ResetPath();
    GoTo(position);
    // Compares x and z alone, so a difference in height cannot keep him waiting.
    co_await Until([&] { return IsInRangeXZ(Position(), position, tolerance); });
}

Routine Bandit::Escape() {
    co_await WalkTo(GetRandomFromBounds(_raid->exit, 0), kExitTolerance);
    // He is seen to go, shrinking away as he popped up, and is gone only then: a lasso that reaches him meanwhile
    // still holds him.
    _isVanishing = true;
    Sounds::Play(SoundType::Escape);
    if (animals::BaseAnimal* animal = GetAnimal()) DoPopDown(animal->Object());
    co_await DoPopDown(Object());
    // Three items taken from one pile added three to its saved count; these calls take the three
    // off again, which makes the loss final.
    for (const Handle<level::BackpackItem>& item : Backpack().Items()) CountLoot(*item, false);
    OnExit.Invoke(*this);
    Object().Destroy();
    if (animals::BaseAnimal* animal = GetAnimal()) animal->RemoveByBandit();
}

void Bandit::CountLoot(const level::BackpackItem& item, bool counted) {
    const std::string pile = item.LastWarehouse ? item.LastWarehouse->GetId() : "";
    if (pile.empty()) return;
    SaveFile& save = SaveFile::Instance();
    counted ? save.AddToWarehouse(pile) : save.RemoveFromWarehouse(pile);
}

// The point is taken as a Handle and not as a reference, because the routine outlasts the call
// that started it.
Routine Bandit::WalkIntoCell(Handle<GameObject> point, Action onComplete) {
    co_await WalkTo(point->Position(), kCellTolerance);
    co_await Object().RotateTo(point->Rotation(), kTurnDuration);
    Animator().SetBool("Catched", false);
    if (onComplete) onComplete();
}

}  // namespace units
