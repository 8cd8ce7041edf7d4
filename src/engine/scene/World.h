#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Owns every object, and decides when components are created, called and destroyed. For the engine's own use.
class World {
public:
    GameObject& AddRoot(std::string name);
    const std::vector<GameObject*>& Roots() const { return _roots; }

    /// Runs `build`, holding back the creation of what it adds until the outermost assembly is whole.
    void Assemble(const Action& build);
    void Adopt(Component& component);
    /// Makes the creation, enable and disable calls that these components are due, in their order.
    void Reconcile(std::vector<Component*> components);

    void QueueFirstFrame(Component& component);
    void RunFirstFrames();
    void RunFixedStep();
    void RunFrame();
    void RunLateFrame();
    void AnnounceFocus(bool focused);
    void AnnouncePause(bool paused);

    void QueueDestruction(GameObject& object) { _doomedObjects.emplace_back(object); }
    void QueueRemoval(Component& component) { _doomedComponents.emplace_back(component); }
    void RunDestruction();
    void DestroyEverything();

private:
    static bool Precedes(const Component* a, const Component* b);

    void CreateAssembled();
    void RunCalls(std::vector<Component*>& list, void (Component::*call)(), Component::Calls kind);
    void Announce(void (Component::*call)(bool), bool value);
    std::vector<Component*> RetireDoomed();
    void Free(GameObject& object);

    std::vector<GameObject*> _roots;  ///< Owned.
    std::vector<Component*> _assembled;
    std::vector<Component*> _awaitingFirstFrame;
    std::vector<Component*> _fixedStepCalls;
    std::vector<Component*> _frameCalls;
    std::vector<Component*> _lateFrameCalls;
    std::vector<Handle<GameObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::int64_t _added = 0;
    int _assemblyDepth = 0;
};

}  // namespace engine
