#pragma once

#include "cloudsync/reset/IResetGameBehaviour.h"

namespace cloudsync {

/// Lets every scene and object go but those it is told to keep. Login and cloud sync are no objects, and carry on.
class CloudSyncDefaultResetGame : public IResetGameBehaviour {
public:
    struct Setup {
        Prefab resetGameFullScreenLoadingTemplate;  ///< Shown meanwhile; may be none.
        std::vector<std::string> objectsToPreserve;
        std::vector<std::string> scenesToPreserve;
    };

    CloudSyncDefaultResetGame() = default;
    explicit CloudSyncDefaultResetGame(Setup setup) : _setup(std::move(setup)) {}

    bool CanSceneBeUnloadedDuringResetGame(const std::string& sceneName) override;
    bool CanObjectBeDestroyedDuringResetGame(GameObject& object) override;
    void GoToSplashScene() override;
    void ResetStaticFields() override {}
    Task<> ResetStarted() override;
    Task<> ResetFinished() override;

private:
    Setup _setup;
    Handle<GameObject> _resetGameFullScreenLoading;
};

}  // namespace cloudsync
