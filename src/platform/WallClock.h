#pragma once

#include "platform/DateTime.h"

namespace platform {

/// The date and time of the world outside, for whatever goes on while the game is closed.
class WallClock {
public:
    using Service = WallClock;

    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC now.
    virtual DateTime::Duration UtcOffset() const = 0;

    DateTime LocalNow() const { return UtcNow() + UtcOffset(); }
    /// The local date.
    DateTime Today() const { return LocalNow().Date(); }
};

class SystemClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    DateTime::Duration UtcOffset() const override;
};

/// A wall clock that runs with the engine's unscaled time, so that a run without a window repeats exactly. Local time
/// is UTC. Main thread only.
class SimulatedClock final : public WallClock {
public:
    /// `start` is the moment at which the engine started.
    explicit SimulatedClock(DateTime start) : _start(start) {}

    void Skip(DateTime::Duration span) { _start = _start + span; }

    DateTime UtcNow() const override;
    DateTime::Duration UtcOffset() const override { return {}; }

private:
    DateTime _start;
};

}  // namespace platform
