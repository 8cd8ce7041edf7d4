/*
 * Starts the game: the constructor stores the options, checks the content, brings up the desktop
 * platform and the cloud host, registers the scenes and asks for the first. These steps share
 * state through `Shared`, so their order matters. The content folder is provided before
 * `CheckContent` reads from it, and that check runs before the platform and the backend are
 * touched.
 */
#include "scenes/Game.h"

#include "ads/offers/RewardedSettings.h"
#include "core/localisation/LocalizerSyncer.h"
#include "core/tickets/TicketsTutorial.h"
#include "core/tuning/Tuning.h"
#include "core/xp/XpLevelsSO.h"
#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "level/flow/LevelLoader.h"
#include "meta/review/ReviewSettings.h"
#include "scenes/cloudsync/CloudHost.h"
#include "scenes/hud/Icons.h"
#include "scenes/level/Items.h"
#include "scenes/loading/LoadingScenes.h"
#include "scenes/ranch/RanchScene.h"

namespace scenes {
namespace {

// Descends into every entry, files included, so the recursion ends where `List` returns nothing.
void ParseAll(const std::string& subfolder) {
    Content& content = Shared<Content>();
    for (const std::string& path : content.List(subfolder)) {
        if (path.ends_with(".yaml")) content.Load(path);
        ParseAll(path);
    }
}

/// Reads now what would otherwise be read on first use, so that a broken file ends the game before it has begun.
void CheckContent() {
    ParseAll("ranches");
    Shared<Tuning>();
    Shared<LocalizerSyncer>();
    Shared<XpLevelsSO>();
    Shared<ads::RewardedConfig>();
    Shared<RvTicketsTutorialSettings>();
    Shared<meta::ReviewSettings>();
}

void RegisterScenes() {
    Scenes& scenes = Shared<Scenes>();
    scenes.Register("Start", [](GameObject&) { Shared<Scenes>().Load(level::kSplashScene); });
    scenes.Register("Splash", SplashScene);
    scenes.Register("Loading", LoadingScene);
    for (const auto& ranch : Shared<Tuning>().Ranches()) {
        const std::string name = ranch.first;
        // A ranch that the tuning names but that has no `land.yaml` gets no scene.
        if (!Shared<Content>().Exists("ranches/" + name + "/land.yaml")) continue;
        // The name is captured by copy, because the scene is built after this loop has ended.
        scenes.Register(name, [name](GameObject& root) { RanchScene(root, name); });
    }
}

}  // namespace

Game::Game(const GameOptions& options) : _engine(options.seed) {
    Shared<GameOptions>() = options;
    if (!options.contentFolder.empty()) Provide<Content>(std::make_unique<Content>(options.contentFolder));
    CheckContent();
    platform::InstallDesktop(options.desktop);
    Shared<CloudHost>().Start(options.backend, options.developer);

    FillResourceCatalogue(ItemPrefab);
    RegisterScenes();
    Shared<Scenes>().Load(0);
}

}  // namespace scenes
