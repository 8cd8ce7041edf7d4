/*
 * Answers a game reset from two lists of names and covers it with an optional loading view.
 * `ResetStarted` creates the view, the object check spares it, and `ResetFinished` destroys it.
 */
#include "cloudsync/reset/CloudSyncDefaultResetGame.h"

#include "cloudsync/CloudSyncLogger.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Tasks.h"
#include "level/flow/LevelLoader.h"

namespace cloudsync {

bool CloudSyncDefaultResetGame::CanSceneBeUnloadedDuringResetGame(const std::string& sceneName) {
    if (Contains(_setup.scenesToPreserve, sceneName)) return false;
    CloudSyncLogger::Log("[ResetGame] Unloading scene: " + sceneName);
    return true;
}

bool CloudSyncDefaultResetGame::CanObjectBeDestroyedDuringResetGame(GameObject& object) {
    // The loading view is compared by address, so it survives without being listed by name.
    if (Contains(_setup.objectsToPreserve, object.Name()) || _resetGameFullScreenLoading == &object) return false;
    CloudSyncLogger::Log("[ResetGame] Destroying: " + object.Name());
    return true;
}

void CloudSyncDefaultResetGame::GoToSplashScene() {
    Shared<Scenes>().Load(level::kSplashScene);
}

Task<> CloudSyncDefaultResetGame::ResetStarted() {
    if (!_setup.resetGameFullScreenLoadingTemplate) co_return;
    _resetGameFullScreenLoading = Instantiate(_setup.resetGameFullScreenLoadingTemplate);
    // Without this the view would go with the scenes that are unloaded during the reset.
    Shared<Scenes>().KeepAcrossScenes(*_resetGameFullScreenLoading);
}

Task<> CloudSyncDefaultResetGame::ResetFinished() {
    const Handle<GameObject> view = _resetGameFullScreenLoading;
    if (!view) co_return;
    co_await Shared<Tasks>().Delay(0);  // The splash scene takes over at the end of this frame.
    // Tested again, because the view may have been destroyed during the wait.
    if (view) view->Destroy();
}

}  // namespace cloudsync
