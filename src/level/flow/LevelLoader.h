#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace ads {
class LoadableConfig;
}

namespace core {
struct LevelListSO;
}

namespace level {

/// Build indices.
inline constexpr int kSplashScene = 1;
inline constexpr int kLoadingScene = 2;

/// The steps of loading that are done once in a process; reached as `Shared<StartUpFlags>()`.
struct StartUpFlags {
    bool analyticsInitialized = false;
    bool notificationsInitialized = false;
    bool loadablesLoaded = false;
    bool retentionTracked = false;
};

/// The loading screen. It brings old saves up to date, gives the outside services a few seconds to get ready, applies
/// the remote tuning, and opens the current ranch on top of its own scene. It stays underneath during play and sends
/// the queued analytics. Leaving a ranch replaces it with a fresh loader, which does it all again.
class LevelLoader final : public Component {
public:
    struct Setup {
        const LevelListSO* levelList = nullptr;
        std::vector<ads::LoadableConfig*> loadableConfigs;
        Handle<CanvasGroup> canvas;
        Handle<Image> image;  ///< The bar's fill.
        Handle<GameObject> barGm;
        Handle<Button> goButton;
        Handle<GameObject> versionMigrationBanner;
        float fadeTime = 0.3f;
        float sdkWaitingTime = 5;  ///< For all the services together.
        float waitingTimeBeforeFakeLoad = 2;
        float autoTapGo = 3;
    };

    explicit LevelLoader(Setup setup) : _setup(std::move(setup)) {}

    /// Leaves this ranch for the one that the save now names.
    void LoadNextScene();
    /// The ranch is open and the screen has faded away.
    bool IsPlaying() const { return _playing; }

private:
    void OnCreated() override;
    void OnFrame() override;

    Routine InitializationRoutine();
    Routine WaitZelvoMorskOrGracePeriod();
    Routine WaitForConditionOrGracePeriod(bool (*condition)());
    void OnZelvoMorskInitialized();
    bool HandleMigration();
    void ApplyRemoteTuning();
    std::string ChooseScene() const;
    Routine Load(bool isMigration);
    Routine ShowMigration();
    void SetMigrationShown(bool shown);
    void SendAnalytics();
    Routine Leave();
    void SetBar(float min, float max);

    Setup _setup;
    std::string _currentScene;
    float _waitingSdkTime = 0;
    Hold _migrationPause;  ///< The ranch waits behind the notice until Go.
    bool _goClicked = false;
    bool _playing = false;
    bool _leaving = false;
};

using LevelLoaderRefSO = BaseRefSO<LevelLoader>;

}  // namespace level
