/*
 * Each change copies the list, edits the copy and swaps it in; a raise holds its own pointer to
 * the old one.
 */
#include "engine/scene/Event.h"

#include <algorithm>

namespace engine {

void EventBase::Append(Handler handler) {
    Handlers next = _handlers ? *_handlers : Handlers();
    // Subscribing also sweeps out handlers whose target is gone; those with an empty lifetime
    // stay.
    std::erase_if(next, [](const Handler& old) { return old.life.HasEnded(); });
    next.push_back(std::move(handler));
    _handlers = std::make_shared<Handlers>(std::move(next));
}

void EventBase::RemoveLast(const void* target, const Operation& operation) {
    if (!_handlers) return;
    Handlers next = *_handlers;
    const auto found = std::find_if(next.rbegin(), next.rend(), [&](const Handler& handler) {
        return handler.target == target && handler.operation == operation;
    });
    if (found == next.rend()) return;
    // base() lies one past its element, so step on first: for a match at index 2, found.base() is
    // at 3 and this at 2.
    next.erase(std::next(found).base());
    _handlers = std::make_shared<Handlers>(std::move(next));
}

void EventBase::RemoveTarget(const void* target) {
    if (!_handlers) return;
    Handlers next = *_handlers;
    std::erase_if(next, [target](const Handler& handler) { return handler.target == target; });
    _handlers = std::make_shared<Handlers>(std::move(next));
}

}  // namespace engine
