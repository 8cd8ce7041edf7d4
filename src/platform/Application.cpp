/*
 * Answers with the RANCH_VERSION and RANCH_DEBUG values this source was compiled with.
 */
#include "platform/Application.h"

namespace platform {

std::string Application::BuiltVersion() {
    return RANCH_VERSION;
}

bool Application::BuiltForDebugging() {
    return RANCH_DEBUG;
}

}  // namespace platform
