#pragma once

#include "core/Game.h"
#include "engine/tasks/Task.h"

namespace cloudsync {

/// The game's say in being torn down and started again.
class IResetGameBehaviour {
public:
    virtual ~IResetGameBehaviour() = default;

    virtual bool CanSceneBeUnloadedDuringResetGame(const std::string& sceneName) = 0;
    /// Asked of each object that outlives scenes.
    virtual bool CanObjectBeDestroyedDuringResetGame(GameObject& object) = 0;
    virtual void GoToSplashScene() = 0;
    /// Clears what the game keeps once per process.
    virtual void ResetStaticFields() = 0;
    /// The first and the last step, between which a loading view may be shown.
    virtual Task<> ResetStarted() = 0;
    virtual Task<> ResetFinished() = 0;
};

}  // namespace cloudsync
