#pragma once

#include "cloudsync/reset/IResetGameBehaviour.h"

namespace cloudsync {

/// Tears the running game down and starts it again from the splash scene, so that nothing keeps an old state.
class ResetGameTool {
public:
    using CleanUp = std::function<Task<>()>;

    static constexpr const char* kEmptySceneName = "ResetGameEmptyScene";

    /// `cleanUp`, if any, runs while no game is there. A step that throws ends the reset.
    static Task<> ResetGameAsync(IResetGameBehaviour& behaviour, CleanUp cleanUp);
};

}  // namespace cloudsync
