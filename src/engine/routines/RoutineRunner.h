#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class Component;

/// One started routine, with the routines it is in the middle of awaiting.
struct RoutineRun {
    bool IsDue(bool endOfFrame) const;
    /// Runs on to the next wait.
    void Resume();
    void Stop();
    void Push(Routine routine);

    Handle<Component> host;
    std::vector<Routine> stack;  ///< The innermost last.

    Wait::Kind waitKind = Wait::Kind::Frames;
    std::int64_t dueFrame = 0;
    double dueTime = 0;
    std::function<bool()> condition;

    bool executing = false;
    bool ended = false;
};

/// Resumes the routines whose wait is over, in the order they were started. For the engine's own use.
class RoutineRunner {
public:
    RoutineRunner();

    std::shared_ptr<RoutineRun> Add(Component& host, Routine routine);
    /// Whether this frame's end-of-frame waits have been, or are being, served.
    bool HasFrameEnded() const;

private:
    void ResumeDue(bool endOfFrame);

    std::vector<std::shared_ptr<RoutineRun>> _runs;
    std::int64_t _endedFrame = 0;
};

}  // namespace engine
