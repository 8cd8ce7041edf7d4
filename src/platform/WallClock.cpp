/*
 * Reads the time either from the system or from the engine's unscaled time added to a chosen
 * start.
 */
#include "platform/WallClock.h"

#include <ctime>

#include "engine/scene/Time.h"

namespace platform {

namespace chrono = std::chrono;

DateTime SystemClock::UtcNow() const {
    return DateTime(chrono::floor<DateTime::Duration>(chrono::system_clock::now().time_since_epoch()));
}

DateTime::Duration SystemClock::UtcOffset() const {
    // The offset is looked up for this very moment, since daylight saving changes it during the
    // year.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return chrono::seconds(local.tm_gmtoff);
}

DateTime SimulatedClock::UtcNow() const {
    return _start + chrono::round<DateTime::Duration>(chrono::duration<double>(engine::Time::UnscaledNow()));
}

}  // namespace platform
