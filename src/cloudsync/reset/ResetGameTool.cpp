#include "cloudsync/reset/ResetGameTool.h"

#include "engine/scene/Scenes.h"
#include "engine/tasks/Tasks.h"

namespace cloudsync {
namespace {

Task<> WaitForScenes() {
    while (Shared<Scenes>().IsBusy()) co_await Shared<Tasks>().Delay(0);
}

/// The first loaded scene that is not among these.
std::optional<std::string> FindOtherScene(const std::vector<std::string>& names) {
    const Scenes& scenes = Shared<Scenes>();
    for (const GameObject* root : scenes.Roots()) {
        if (scenes.IsRegistered(root->Name()) && !Contains(names, root->Name())) return root->Name();
    }
    return std::nullopt;
}

Task<> UnloadScenes(IResetGameBehaviour& behaviour) {
    Scenes& scenes = Shared<Scenes>();
    const std::string emptyScene = ResetGameTool::kEmptySceneName;
    if (!scenes.IsRegistered(emptyScene)) scenes.Register(emptyScene, [](GameObject&) {});
    scenes.LoadAdditive(emptyScene);

    // The scenes are looked up anew each time, because one that is on its way out may still open another.
    std::vector<std::string> kept(1, emptyScene);
    for (;;) {
        co_await WaitForScenes();
        const std::optional<std::string> name = FindOtherScene(kept);
        if (!name) break;
        if (behaviour.CanSceneBeUnloadedDuringResetGame(*name)) {
            scenes.Unload(*name);
        } else {
            kept.push_back(*name);
        }
    }
}

void DestroyPersistentObjects(IResetGameBehaviour& behaviour) {
    const std::vector<GameObject*> objects = Shared<Scenes>().Roots().front()->Children();
    for (GameObject* object : objects) {
        if (behaviour.CanObjectBeDestroyedDuringResetGame(*object)) object->Destroy();
    }
}

}  // namespace

Task<> ResetGameTool::ResetGameAsync(IResetGameBehaviour& behaviour, CleanUp cleanUp) {
    co_await behaviour.ResetStarted();
    co_await UnloadScenes(behaviour);
    DestroyPersistentObjects(behaviour);
    co_await Shared<Tasks>().Delay(0);  // They go at the end of the frame, and may have last words for the old state.

    behaviour.ResetStaticFields();
    if (cleanUp) co_await cleanUp();
    behaviour.GoToSplashScene();
    co_await behaviour.ResetFinished();
}

}  // namespace cloudsync
