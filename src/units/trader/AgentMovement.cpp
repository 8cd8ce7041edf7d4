/*
 * Sends a navigation agent to a target and watches each frame for its arrival, then calls back.
 * Stopping the routine early means the callback does not run.
 */
#include "units/trader/AgentMovement.h"

#include "engine/navigation/NavAgent.h"

namespace units {
namespace {

constexpr float kTurnDuration = 0.3f;
constexpr float kStrayDistance = 0.1f;
/// An agent stops at its stopping distance, give or take a rounding error.
constexpr float kArrivalSlack = 0.01f;

}  // namespace

void AgentMovement::Move(GameObject& target, bool rotateAtEnd, Action onComplete) {
    Stop();
    _moveRoutine = _routineRunner.StartRoutine(Walk(target, rotateAtEnd, std::move(onComplete)));
}

bool AgentMovement::ReachedDestination() const {
    // An agent that stands still or has no path is judged by distance alone, so one halted far off
    // has not arrived.
    if (_agent->HasPath() && _agent->Velocity() != kZero) return false;
    return DistanceXZ(_agent->Position(), _destination) <= _agent->StoppingDistance() + kArrivalSlack;
}

Routine AgentMovement::Walk(Handle<GameObject> target, bool rotateAtEnd, Action onComplete) {
    _destination = target->Position();
    _destination.y = _agent->Position().y;
    _agent->SetDestination(_destination);
    while (!ReachedDestination()) {
        // If the agent's own destination has drifted, it is set again; otherwise the loop could
        // wait for a place he is not heading to.
        if (Distance(_agent->Destination(), _destination) >= kStrayDistance) _agent->SetDestination(_destination);
        co_await NextFrame();
    }
    if (rotateAtEnd) _agent->Object().RotateTo(target->Rotation(), kTurnDuration);
    // The turn has only been started by now; the callback does not wait for it.
    if (onComplete) onComplete();
}

}  // namespace units
