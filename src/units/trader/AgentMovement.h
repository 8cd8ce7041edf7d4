#pragma once

#include "core/Game.h"

namespace engine {
class NavAgent;
}

namespace units {

/// Walks a character to a place and tells when it is there. The agent needs a stopping distance above 0. It is a member
/// of `runner`, which runs its routine.
class AgentMovement {
public:
    AgentMovement(Handle<NavAgent> agent, Component& runner) : _agent(std::move(agent)), _routineRunner(runner) {}

    /// Replaces the walk under way.
    void Move(GameObject& target, bool rotateAtEnd, Action onComplete = {});
    /// Stops watching the walk; the agent keeps its destination.
    void Stop() { _moveRoutine.Stop(); }
    bool ReachedDestination() const;

private:
    Routine Walk(Handle<GameObject> target, bool rotateAtEnd, Action onComplete);

    Handle<NavAgent> _agent;
    Component& _routineRunner;
    RoutineHandle _moveRoutine;
    Vec3 _destination = kZero;
};

}  // namespace units
