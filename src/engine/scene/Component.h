#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {

/// Components are created, and called each frame, by rank and then in the order they were added. A prefab adds parts
/// before the owner it wires them into, so parts come first.
namespace rank {
inline constexpr int kEngine = -300;  ///< Colliders, agents, animators, widgets: ready before any game code runs.
inline constexpr int kReferences = -200;
inline constexpr int kFirst = -100;
inline constexpr int kDefault = 0;
inline constexpr int kLast = 100;
}  // namespace rank

/// One job of a scene object. What the scene sets arrives in the constructor, as a nested `Setup` record; the
/// component's object and neighbours can be used from `OnCreated` on.
class Component : public Tracked {
public:
    Component();
    ~Component() override;

    GameObject& Object() const { return *_object; }
    Vec3 Position() const { return _object->Position(); }

    /// A disabled component gets no frame calls; its routines and contacts go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active object.
    bool IsActiveAndEnabled() const { return _live; }

    /// Takes this component, not its object, away at the end of the frame.
    void RemoveComponent();

    /// Runs the routine's first step now. It ends when this component is destroyed or its object deactivated; on an
    /// inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class World;

    virtual int Rank() const { return rank::kDefault; }

    /// As soon as the component is on its object, while the prefab is still being assembled.
    virtual void OnAttached() {}
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the component's first frame call, when everything created with it exists.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() { _ignores |= kFixedSteps; }
    virtual void OnFrame() { _ignores |= kFrames; }
    virtual void OnLateFrame() { _ignores |= kLateFrames; }
    virtual void OnDisabled() {}
    /// Only if it was created. Everything destroyed along with it can still be used here.
    virtual void OnDestroyed() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}

    /// Makes the calls that bring the component in line with its own and its object's state.
    void Reconcile();
    void Create();
    void Retire();
    bool TakesFrameCalls() const { return _live && !_doomed && !_object->IsBeingDestroyed(); }

    /// A frame call that was not overridden takes the component off that call's list.
    enum Calls : std::uint8_t { kFixedSteps = 1, kFrames = 2, kLateFrames = 4 };

    GameObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    std::int64_t _order = 0;
    std::uint8_t _ignores = 0;
    bool _enabled = true;
    bool _assembling = false;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _doomed = false;
    bool _retired = false;
};

}  // namespace engine
