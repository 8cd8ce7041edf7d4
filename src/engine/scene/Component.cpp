/*
 * Takes a component through creation, enabling, disabling and destruction, and ties its routines
 * to that life. `Reconcile` compares the state the component should be in with `_live` and makes
 * only the calls that bridge the difference. Flags change before the callback they belong to, so a
 * callback that leads back here sees the new state.
 */
#include "engine/scene/Component.h"

#include "engine/routines/RoutineRunner.h"
#include "engine/scene/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before creation the flag is only stored; the `Reconcile` that creates the component reads
    // it.
    if (_created) Reconcile();
}

void Component::RemoveComponent() {
    if (std::exchange(_doomed, true)) return;
    Engine::Current().World().QueueRemoval(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The refused routine is destroyed without having run, and the empty handle reports that it is
    // not running.
    if (!_object->IsActive() || _retired) return {};
    RoutineRunner& runner = Shared<RoutineRunner>();
    const std::shared_ptr<RoutineRun> run = runner.Add(*this, std::move(routine));
    // Listed before its first step, which may already deactivate the object.
    std::erase_if(_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
    _routines.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so the loop walks a copy that nothing else can change.
    for (RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::Reconcile() {
    if (_assembling || _retired) return;
    if (_object->IsActive()) Create();

    // Worked out after `Create`, because `OnCreated` may disable the component or deactivate its
    // object.
    const bool live = _created && _enabled && _object->IsActive();
    if (live == _live) return;
    _live = live;
    if (live && !_started) Engine::Current().World().QueueFirstFrame(*this);
    Guarded([&] { live ? OnEnabled() : OnDisabled(); });
}

void Component::Create() {
    if (!std::exchange(_created, true)) Guarded([this] { OnCreated(); });
}

void Component::Retire() {
    // Set first, so that the callbacks below can neither start routines nor bring the component
    // back to life.
    _retired = true;
    StopAllRoutines();
    if (std::exchange(_live, false)) Guarded([this] { OnDisabled(); });
    if (_created) Guarded([this] { OnDestroyed(); });
}

}  // namespace engine
