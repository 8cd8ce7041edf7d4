#include "core/popups/UpgradeWatcher.h"

namespace core {
namespace {

Handle<UpgradeWatcher> Latest() {
    return Shared<BaseRefSO<UpgradeWatcher>>().Instance();
}

}  // namespace

void UpgradeWatcher::Enqueue(Action action) {
    Latest()->_showQueue.push_back(std::move(action));
}

void UpgradeWatcher::BlockQueue() {
    Latest()->_queueBlocked = true;
}

void UpgradeWatcher::UnblockQueue() {
    Latest()->_queueBlocked = false;
}

bool UpgradeWatcher::IsBlocked() {
    const Handle<UpgradeWatcher> watcher = Latest();
    return watcher && watcher->_queueBlocked;
}

bool UpgradeWatcher::IsHeld() {
    const Handle<UpgradeWatcher> watcher = Latest();
    if (!watcher) return false;
    return watcher->_queueBlocked || std::ranges::any_of(watcher->_componentsBlockers,
                                                         [](const Handle<Component>& holder) { return bool(holder); });
}

void UpgradeWatcher::BlockQueue(Component& holder) {
    Latest()->_componentsBlockers.Add(holder);
}

void UpgradeWatcher::UnblockQueue(Component& holder) {
    Latest()->_componentsBlockers.Remove(&holder);
}

void UpgradeWatcher::OnCreated() {
    Shared<BaseRefSO<UpgradeWatcher>>().SetComponent(this);
}

void UpgradeWatcher::OnFrame() {
    if (_queueBlocked || _showQueue.empty()) return;
    _componentsBlockers.RemoveIf([](const Handle<Component>& holder) { return !holder; });
    if (!_componentsBlockers.empty()) return;

    const Action action = std::move(_showQueue.front());
    _showQueue.pop_front();
    _queueBlocked = true;
    try {
        action();
    } catch (const std::exception&) {
        _queueBlocked = false;  // A moment that never began would never let go.
        throw;
    }
}

}  // namespace core
