#pragma once

#include <deque>

#include "core/references/BaseRefSO.h"

namespace core {

/// The queue for whatever wants the player's full attention: a camera cut, an arrival, an offer. It releases one moment
/// at a time, and the next only when that one has called `UnblockQueue()` and no window holds the queue. Every level
/// has its own watcher; the operations act on the latest, and all but `IsBlocked` throw when there is none.
class UpgradeWatcher final : public Component {
public:
    static void Enqueue(Action action);

    static void BlockQueue();
    static void UnblockQueue();
    /// Whether a moment is under way. Windows that hold the queue do not count.
    static bool IsBlocked();
    /// Whether a moment is under way or a window holds the queue.
    static bool IsHeld();

    /// Holds the queue until the same component lets go or is destroyed.
    static void BlockQueue(Component& holder);
    static void UnblockQueue(Component& holder);

private:
    int Rank() const override { return rank::kReferences; }
    void OnCreated() override;
    void OnFrame() override;

    std::deque<Action> _showQueue;
    OrderedSet<Handle<Component>> _componentsBlockers;
    bool _queueBlocked = false;
};

}  // namespace core
