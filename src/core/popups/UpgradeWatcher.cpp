/*
 * Queues moments and releases them one at a time. The static operations reach the current watcher
 * through the shared reference that `OnCreated` fills, and `OnFrame` starts the front moment once
 * neither `_moments` nor `_windows` is held.
 */
#include "core/popups/UpgradeWatcher.h"

namespace core {
namespace {

Handle<UpgradeWatcher> Latest() {
    return Shared<BaseRefSO<UpgradeWatcher>>().Instance();
}

}  // namespace

void UpgradeWatcher::Enqueue(Component& host, Moment moment) {
    Latest()->_showQueue.push_back({host, std::move(moment)});
}

Hold UpgradeWatcher::HoldForMoment() {
    return Latest()->_moments.Take();
}

Hold UpgradeWatcher::HoldForWindow() {
    return Latest()->_windows.Take();
}

bool UpgradeWatcher::IsBlocked() {
    const Handle<UpgradeWatcher> watcher = Latest();
    // With no watcher the answer is false, so this can be asked at any time, unlike the calls that
    // queue or hold.
    return watcher && watcher->_moments.IsHeld();
}

bool UpgradeWatcher::IsHeld() {
    const Handle<UpgradeWatcher> watcher = Latest();
    return watcher && (watcher->_moments.IsHeld() || watcher->_windows.IsHeld());
}

bool UpgradeWatcher::IsWindowOpen() {
    const Handle<UpgradeWatcher> watcher = Latest();
    return watcher && watcher->_windows.IsHeld();
}

void UpgradeWatcher::OnCreated() {
    Shared<BaseRefSO<UpgradeWatcher>>().SetComponent(this);
}

void UpgradeWatcher::OnFrame() {
    if (_moments.IsHeld() || _windows.IsHeld() || _showQueue.empty()) return;

    // Taken off the queue before it runs, so a moment that throws is not started again on the next
    // frame.
    const Queued next = std::move(_showQueue.front());
    _showQueue.pop_front();
    // A moment that keeps no hold, or throws before it keeps one, has let go already.
    if (next.host) next.moment(_moments.Take());
}

}  // namespace core
