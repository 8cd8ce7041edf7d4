/*
 * Leads components through their lives: assembled, created, given a first frame, called each
 * frame, retired and deleted. `Adopt` gives a component the order number by which `Precedes` sorts
 * later batches. `RunFirstFrames` moves started components from the waiting list into the three
 * sorted call lists, which the fixed-step, frame and late-frame runs then walk. Destruction is
 * queued through handles and carried out by `RunDestruction`, which clears those lists before it
 * deletes anything.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

/// Leaves room below each rank for every component a game will ever add.
constexpr std::int64_t kRankSpacing = std::int64_t(1) << 48;

}  // namespace

GameObject& World::AddRoot(std::string name) {
    return *_roots.emplace_back(new GameObject(std::move(name), nullptr));
}

// Assemblies nest: only the outermost one, which brings the depth back to 0, creates components.
// An inner one that throws drops just the entries added since it began, so an outer `build` that
// catches the exception keeps its own.
void World::Assemble(const Action& build) {
    const std::size_t before = _assembled.size();
    ++_assemblyDepth;
    try {
        build();
    } catch (...) {
        // What was half built is never created.
        --_assemblyDepth;
        _assembled.resize(before);
        throw;
    }
    if (--_assemblyDepth == 0) CreateAssembled();
}

void World::Adopt(Component& component) {
    // Rank decides first, then the order of adding. With rank 1 and `_added` at 5 the number is
    // 2^48 + 5, after every component of rank 0; a rank of -1 gives a negative number and comes
    // before them.
    component._order = component.Rank() * kRankSpacing + _added++;
    component._assembling = true;
    // Outside any other assembly the component is created as soon as `OnAttached` returns.
    // Components that `OnAttached` adds nest in this assembly and are created in the same sorted
    // batch.
    Assemble([&] {
        _assembled.push_back(&component);
        component.OnAttached();
    });
}

void World::Reconcile(std::vector<Component*> components) {
    std::sort(components.begin(), components.end(), Precedes);
    for (Component* component : components) component->Reconcile();
}

void World::QueueFirstFrame(Component& component) {
    _awaitingFirstFrame.push_back(&component);
}

void World::RunFirstFrames() {
    while (!_awaitingFirstFrame.empty()) {
        // Taking the list leaves an empty one for components queued by `OnFirstFrame`; the outer
        // loop then starts those in the same call.
        std::vector<Component*> waiting = std::exchange(_awaitingFirstFrame, {});
        std::sort(waiting.begin(), waiting.end(), Precedes);
        std::vector<Component*> started;
        for (Component* component : waiting) {
            // `_started` also catches a component that was queued twice. One that takes no frame
            // calls now leaves the queue unstarted and has to be queued again.
            if (component->_started || !component->TakesFrameCalls()) continue;
            component->_started = true;
            started.push_back(component);
            Guarded([component] { component->OnFirstFrame(); });
        }
        // `started` keeps the order of the sorted `waiting`, so a merge is enough: orders 1, 4
        // joined by 2, 5 become 1, 2, 4, 5. The call lists must stay sorted for this to hold.
        for (std::vector<Component*>* list : {&_fixedStepCalls, &_frameCalls, &_lateFrameCalls}) {
            const auto newcomers = list->insert(list->end(), started.begin(), started.end());
            std::inplace_merge(list->begin(), newcomers, list->end(), Precedes);
        }
    }
}

void World::RunFixedStep() {
    RunCalls(_fixedStepCalls, &Component::OnFixedStep, Component::kFixedSteps);
}

void World::RunFrame() {
    RunCalls(_frameCalls, &Component::OnFrame, Component::kFrames);
}

void World::RunLateFrame() {
    RunCalls(_lateFrameCalls, &Component::OnLateFrame, Component::kLateFrames);
}

void World::AnnounceFocus(bool focused) {
    Announce(&Component::OnFocusChanged, focused);
}

void World::AnnouncePause(bool paused) {
    Announce(&Component::OnPauseChanged, paused);
}

void World::RunDestruction() {
    if (_doomedObjects.empty() && _doomedComponents.empty()) return;

    const std::vector<Component*> retired = RetireDoomed();
    // Must come before the deletion below, or these lists would keep dangling pointers.
    for (std::vector<Component*>* list : {&_awaitingFirstFrame, &_fixedStepCalls, &_frameCalls, &_lateFrameCalls}) {
        std::erase_if(*list, [](const Component* component) { return component->_retired; });
    }
    // Taken before `EndLife` runs, so objects doomed from there on wait for the next
    // `RunDestruction`.
    const std::vector<Handle<GameObject>> objects = std::exchange(_doomedObjects, {});
    _doomedComponents.clear();

    // Every retired component ends its life before the first is deleted, so they can still reach
    // one another in `EndLife`.
    for (Component* component : retired) {
        component->EndLife();
        RemoveFirst(component->_object->_components, component);
    }
    for (Component* component : retired) delete component;
    for (const Handle<GameObject>& object : objects) {
        if (object) Free(*object);
    }
}

void World::DestroyEverything() {
    // Roots added while others are being destroyed are caught by another round.
    while (!_roots.empty()) {
        for (GameObject* root : _roots) root->Destroy();
        RunDestruction();
    }
}

bool World::Precedes(const Component* a, const Component* b) {
    return a->_order < b->_order;
}

void World::CreateAssembled() {
    std::vector<Component*> components = std::exchange(_assembled, {});
    // Cleared for the whole batch first, since creating one component may already touch a later
    // one.
    for (Component* component : components) component->_assembling = false;
    // Whatever was authored active is created, even if an earlier component hides it first.
    std::erase_if(components, [](const Component* component) { return !component->Object().IsActive(); });
    std::sort(components.begin(), components.end(), Precedes);
    // Each component is created and reconciled before the next one is created, so a later one
    // finds the earlier ones set up.
    for (Component* component : components) {
        component->Create();
        component->Reconcile();
    }
}

void World::RunCalls(std::vector<Component*>& list, void (Component::*call)(), Component::Calls kind) {
    // Compacts the list in place while calling. If the second of three components ignores this
    // kind of call, the third moves to its place and the list shrinks to two. `_ignores` is read
    // after the call, so a bit set during the call takes effect at once. A component that merely
    // takes no frame calls now keeps its place.
    std::size_t kept = 0;
    for (Component* component : list) {
        if (component->TakesFrameCalls()) Guarded([=] { (component->*call)(); });
        if (!(component->_ignores & kind)) list[kept++] = component;
    }
    list.resize(kept);
}

void World::Announce(void (Component::*call)(bool), bool value) {
    // Collected before the first call, because a callback may change the tree that is being
    // walked.
    std::vector<Component*> components;
    for (GameObject* root : _roots) {
        root->ForEachComponentBelow([&](Component* component) { components.push_back(component); });
    }
    std::sort(components.begin(), components.end(), Precedes);
    for (Component* component : components) {
        if (component->_created && component->Object().IsActive()) Guarded([=] { (component->*call)(value); });
    }
}

std::vector<Component*> World::RetireDoomed() {
    // A farewell may doom or add further components, so gather until nobody is left untold.
    std::vector<Component*> retired;
    while (true) {
        std::vector<Component*> untold;
        const auto gather = [&](Component* component) {
            if (component && !component->_retired) untold.push_back(component);
        };
        for (const Handle<Component>& component : _doomedComponents) gather(component.Get());
        for (const Handle<GameObject>& object : _doomedObjects) {
            if (object) object->ForEachComponentBelow(gather);
        }
        if (untold.empty()) return retired;

        // Owners go before the parts and services they may still want to use.
        std::sort(untold.rbegin(), untold.rend(), Precedes);
        for (Component* component : untold) {
            // An earlier farewell in this round may have moved the component out of a doomed
            // object; unless it was doomed itself, it lives on. The `_retired` test skips a
            // component gathered twice, by itself and through its object.
            const bool rescued = !component->_doomed && !component->Object().IsBeingDestroyed();
            if (component->_retired || rescued) continue;
            component->Retire();
            retired.push_back(component);
        }
    }
}

void World::Free(GameObject& object) {
    // An object without a parent is listed in `_roots`, any other among its parent's children; the
    // entry goes before the object does.
    RemoveFirst(object._parent ? object._parent->_children : _roots, &object);
    delete &object;
}

}  // namespace engine
