#include "core/events/BaseEventSO.h"

namespace core {

void ReportHandlerFailure(const std::exception& failure) {
    Engine::Current().ReportFailure(std::string("Exception in event handler: ") + failure.what());
}

}  // namespace core
