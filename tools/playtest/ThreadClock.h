#pragma once

#include <time.h>

#include <chrono>

namespace tools {

/// The processor time of the calling thread. Unlike the wall clock it leaves out the time that the thread waited for
/// a core, so what a frame costs does not depend on what else the machine is doing.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};

}  // namespace tools
