#include "platform/Application.h"

namespace platform {

std::string Application::BuiltVersion() {
    return RANCH_VERSION;
}

}  // namespace platform
