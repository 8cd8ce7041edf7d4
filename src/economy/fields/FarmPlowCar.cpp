/*
 * Carries a worker across a garden in a plow car and parks it for the way back. OnTriggerStay
 * claims the car for a worker and starts the fill bar, Enter begins the ride when the bar
 * completes, and Ride drives to the far end, lets the worker out and parks. _worker is whoever
 * waits or drives, while _isIn marks the ride itself. CarPlower works alongside, plowing the cells
 * under its blades while the car is in use.
 */
#include "economy/fields/FarmPlowCar.h"

#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "economy/fields/GardenGrid.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "level/progress/SimpleProgressCaller.h"
#include "level/zones/FillBarInteractable.h"
#include "platform/Haptics.h"
#include "progression/tutorial/TutorialManualActivator.h"

namespace economy {
namespace {

constexpr float kPauseBeforeTurning = 0.5f;
constexpr float kTurnDuration = 0.25f;

}  // namespace

ResourceType FarmPlowCar::ResourceType() const {
    // The first cell speaks for the whole garden, so there must be at least one.
    return Garden().GetCells().at(0)->ResourceType();
}

void FarmPlowCar::OnCreated() {
    _setup.fillBarInteractable->OnInteractionComplete.Subscribe(this, &FarmPlowCar::Enter);
    PopDownAtOnce(_setup.percent->Object());
    PopDownAtOnce(*_setup.showOnFirstTime);
}

void FarmPlowCar::OnFirstFrame() {
    // The field has been restored by now. Left half plowed, it would keep the car from starting until those cells had
    // borne a crop, and what asks for a ride would wait all that while.
    if (Garden().IsPartlyPlowed()) FinishRideCutShort();
}

void FarmPlowCar::OnFrame() {
    _setup.enterMarker->SetActive(Garden().CanPlow(false));
    level::FillBarInteractable& bar = *_setup.fillBarInteractable;
    // OnTriggerExit only clears _worker; the bar is stopped here, as it is when the worker may no
    // longer enter. Enter clears IsBusy, so a ride under way does not lose its driver to this
    // check.
    if (!bar.IsBusy || (_worker && _worker->CanEnterCar())) return;
    bar.StopInteract();
    bar.IsBusy = false;
    _worker = nullptr;
}

void FarmPlowCar::OnTriggerStay(Collider& other) {
    level::FillBarInteractable& bar = *_setup.fillBarInteractable;
    // The first worker to come holds the claim. After a ride _worker stays set until he leaves the
    // trigger, so the car does not take him straight back.
    if (_isIn || _worker || bar.IsBusy) return;
    level::IPlowCarWorker* worker = other.Object().Find<level::IPlowCarWorker>();
    if (!worker || !worker->CanEnterCar() || !Garden().CanPlow(worker->IsPlayer())) return;
    _worker = worker;
    bar.IsBusy = true;
    bar.StartInteract();
}

void FarmPlowCar::OnTriggerExit(Collider& other) {
    // During a ride the driver must stay known, because Drive and Exit call him.
    if (!_isIn && _worker == other.Object().Find<level::IPlowCarWorker>()) _worker = nullptr;
}

bool FarmPlowCar::IsNearerStart() const {
    return Distance(Position(), _setup.start.point->Position()) < Distance(Position(), _setup.end.point->Position());
}

void FarmPlowCar::Enter() {
    _setup.fillBarInteractable->IsBusy = false;
    if (!_worker) return;  // He left in the very frame in which the bar filled.
    _isIn = true;
    // The target is the end farther from the car.
    _targetPoint = (IsNearerStart() ? _setup.end : _setup.start).point->Position();
    _worker->Enter(*this);
    OnEnter.Invoke();
    // The last ride's routine may still be parking the car, and two routines must not move it
    // together.
    _motion.Stop();
    _motion = StartRoutine(Ride());

    if (!_setup.usePlowCarTutor.empty()) Shared<TutorialProgressEvent>().Invoke(_setup.usePlowCarTutor);
    level::Call(_setup.onRideProgress);
    _setup.percent->SetText("0%");
    DoPopUp(_setup.percent->Object());
    // Only the player's rides are counted, and the hint appears on the first, when the count was
    // still 0.
    if (IsWorkerPlayer() && SaveFile::Instance().farmPlowCarUseAmount++ == 0) DoPopUp(*_setup.showOnFirstTime);
}

Routine FarmPlowCar::Ride() {
    // Chosen before the car moves, since past the middle IsNearerStart would name the other end.
    const Vec3 origin = (IsNearerStart() ? _setup.start : _setup.end).parking->Position();
    co_await Seconds(_setup.delayBeforeMove);
    while (Distance(Position(), _targetPoint) >= _setup.distanceToExit) {
        Drive();
        // With 20 units from the parking place to the target, a car 5 units out reads 25%. The
        // ride stops within distanceToExit of the target, so the text need not reach 100%.
        const float share = Distance(origin, Position()) / Distance(origin, _targetPoint);
        _setup.percent->SetText(std::to_string(int(share * 100)) + "%");
        co_await NextFrame();
    }
    // The worker is let out before the parking, which stays in this routine so that the next Enter
    // can stop it.
    Exit();
    co_await Park();
}

void FarmPlowCar::Drive() {
    const float push = _worker->GetSpeed();
    const float seconds = Time::Delta();
    // The worker's speed is the throttle: a push of 2 with an acceleration of 3 adds 6 units a
    // second each second, up to moveSpeed. Without a push the car slows down to a stop.
    _currentSpeed = push > 0 ? MoveTowards(_currentSpeed, _setup.moveSpeed, push * seconds * _setup.acceleration)
                             : MoveTowards(_currentSpeed, 0.f, seconds * _setup.deceleration);
    Animate(_currentSpeed);
    Object().SetPosition(MoveTowards(Position(), _targetPoint, _currentSpeed * seconds));
}

void FarmPlowCar::Exit() {
    level::Call(_setup.onRideDoneProgress);
    _currentSpeed = 0;
    Animate(0);
    _worker->Exit(*this);
    _isIn = false;
    DoPopDown(_setup.percent->Object());
    DoPopDown(*_setup.showOnFirstTime);
}

Routine FarmPlowCar::Park() {
    // Both ends are settled before the car moves again: it turns towards the opposite one, then
    // drives to the parking place of the one it has reached.
    const End here = IsNearerStart() ? _setup.start : _setup.end;
    const End opposite = IsNearerStart() ? _setup.end : _setup.start;
    co_await Seconds(kPauseBeforeTurning);
    const Quat facingBack = LookRotation(Flat(opposite.point->Position() - Position()));
    co_await Object().RotateTo(facingBack, kTurnDuration).SetEase(Ease::InOutQuad);
    Animate(_setup.moveSpeed);
    co_await Object().MoveTo(here.parking->Position(), _setup.moveSpeed).SetSpeedBased().SetEase(Ease::Linear);
    Animate(0);
    if (_setup.manualActivator) _setup.manualActivator->Activate();
}

/// Plows what the ride had still to plow, and says that it is over as its end does; its driver is not known any more.
void FarmPlowCar::FinishRideCutShort() {
    for (const Handle<GardenCell>& cell : Garden().GetCells()) Garden().OnPlowCell(*cell);
    level::Call(_setup.onRideDoneProgress);
    if (_setup.manualActivator) _setup.manualActivator->Activate();
}

void FarmPlowCar::Animate(float speed) {
    for (const Handle<Animator>& animator : _setup.animators) animator->SetFloat("Speed", speed);
}

void CarPlower::OnCreated() {
    // Each ride starts the run of pitches from the beginning.
    _setup.car->OnEnter.Subscribe(this, [this] { _counter = 0; });
}

void CarPlower::OnFrame() {
    const FarmPlowCar& car = *_setup.car;
    if (!car.IsUsing() || Time::Now() < _nextPlowTime) return;
    for (const Handle<GardenCell>& cell : car.Garden().GetCells()) {
        // Cells are tested in the plower's own space, so the blades turn with the car. OnPlowCell
        // comes second because it acts on the cell; if it refuses, the search goes on.
        if (!_setup.blades.Contains(Object().ToLocal(cell->Position())) || !car.Garden().OnPlowCell(*cell)) continue;
        if (car.IsWorkerPlayer()) {
            Sounds::Play(SoundType::Drop, Sounds::RunPitch(_counter));
            Shared<platform::Haptics>().Play();
        }
        // One cell at a time, then a random pause, so the sounds come one after another.
        _nextPlowTime = Time::Now() + _setup.plowRate.GetRandom();
        ++_counter;
        return;
    }
}

}  // namespace economy
