#pragma once

#include <string>

namespace platform {

/// What the running program knows about itself.
struct Application {
    /// The version this program was built as, in three parts: "1.0.0".
    static std::string BuiltVersion();
    /// Whether it was built for development rather than for players.
    static bool BuiltForDebugging();

    std::string version = BuiltVersion();
    bool isDebugBuild = BuiltForDebugging();
};

}  // namespace platform
