/*
 * Passes the text of a handler's exception to both the engine's failure report and analytics.
 */
#include "core/events/BaseEventSO.h"

#include "core/analytics/Analytics.h"

namespace core {

void ReportHandlerFailure(const std::exception& failure) {
    Engine::Current().ReportFailure(std::string("Exception in event handler: ") + failure.what());
    Analytics::Design("Error", "Event", failure.what());
}

}  // namespace core
