#pragma once

#include <deque>
#include <functional>

#include "core/references/BaseRefSO.h"

namespace core {

/// The queue for whatever wants the player's full attention: a camera cut, an arrival, an offer. It releases one moment
/// at a time, and the next only when nobody holds the queue. A moment is handed a hold, which keeps the queue until the
/// moment lets go of it: kept as a member of its host, it lets go when the host dies, so a moment that loses its host
/// cannot hold the queue for good, and a moment whose host is gone before its turn is dropped. Every level has its own
/// watcher; the operations act on the latest, and `Enqueue` and the holds throw when there is none.
class UpgradeWatcher final : public Component {
public:
    using Moment = std::function<void(Hold)>;

    static void Enqueue(Component& host, Moment moment);

    /// A moment begun outside the queue, such as a camera cut; it counts as one under way.
    [[nodiscard]] static Hold HoldForMoment();
    /// A window that stands open over the ranch; it keeps the queue from releasing more but is no moment.
    [[nodiscard]] static Hold HoldForWindow();
    /// Whether a moment is under way. Windows that hold the queue do not count.
    static bool IsBlocked();
    /// Whether a moment is under way or a window holds the queue.
    static bool IsHeld();
    /// Whether a window holds the queue.
    static bool IsWindowOpen();

private:
    int Rank() const override { return rank::kReferences; }
    void OnCreated() override;
    void OnFrame() override;

    struct Queued {
        Handle<Component> host;
        Moment moment;
    };

    std::deque<Queued> _showQueue;
    Holds _moments;
    Holds _windows;
};

}  // namespace core
