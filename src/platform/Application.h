#pragma once

#include <string>

namespace platform {

/// What the running program knows about itself.
struct Application {
    /// The version this program was built as, in three parts: "1.0.0".
    static std::string BuiltVersion();

    std::string version = BuiltVersion();
};

}  // namespace platform
