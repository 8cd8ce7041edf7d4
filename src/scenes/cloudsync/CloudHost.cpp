/*
 * Starts the login and the cloud save sync, over a real backend or over local fakes, and holds the
 * splash back while the first real sync runs. Start makes one start-up future and hands it both to
 * the developer's panel and to the StartCloudSync coroutine, which waits for it before it sets the
 * sync up. The conflict window is built before that coroutine starts, since its handle goes into
 * the save facade. LeaveSplash reads what Start stored, so Start has to come first.
 */
#include "scenes/cloudsync/CloudHost.h"

#include <fmt/format.h>

#include "cloudsync/CloudSyncLogger.h"
#include "cloudsync/ZelvoCloudSync.h"
#include "cloudsync/dev/FakeCloudSyncServer.h"
#include "cloudsync/dev/FakePlayerServiceAsset.h"
#include "cloudsync/game/SaveCloudSyncFacade.h"
#include "cloudsync/reset/CloudSyncDefaultResetGame.h"
#include "core/save/SaveFile.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Tasks.h"
#include "level/flow/LevelLoader.h"
#include "scenes/cloudsync/CloudWindows.h"
#include "scenes/loading/LoadingScenes.h"
#include "social/connectivity/ConnectivityChecker.h"
#include "social/login/ZelvoLogin.h"
#include "social/login/ZelvoLoginHeartbeat.h"
#include "social/startup/BackendFile.h"

namespace scenes {
namespace {

using namespace cloudsync;
using social::ProvideNew;
using StartUp = SocialCoreDevTool::StartUp;

constexpr float kLongestSplashWait = 4;
// Used twice: Start gives this name to the object that holds the windows, and the reset preserves
// objects by name. The two have to agree, or a reset would take the windows away.
constexpr const char* kWindowsName = "Cloud windows";
/// An advert that is on screen has to be able to end.
constexpr const char* kAdvertsName = "Advert screens";
/// Apart from the real metadata, which has to stay true for the next run with a backend.
constexpr const char* kFakeMetadataFolder = "CloudSyncFakes";

/// The save that a reset brings in has a session of its own to count and its own tuning to apply.
class RanchResetBehaviour final : public CloudSyncDefaultResetGame {
public:
    RanchResetBehaviour()
        : CloudSyncDefaultResetGame({.resetGameFullScreenLoadingTemplate = TitleCurtain,
                                     .objectsToPreserve = {kWindowsName, kAdvertsName}}) {}

    // These values sit in shared objects, not in a scene, so loading the scenes again would not
    // put them back.
    void ResetStaticFields() override {
        level::StartUpFlags& flags = Shared<level::StartUpFlags>();
        flags.loadablesLoaded = false;
        flags.retentionTracked = false;
        SaveFile::Instance().overallBoost = 0;
    }
};

// Waits on the splash for the first sync and then asks for the loading scene. It gives up on the
// waiting, not on the sync, which runs on by itself.
class SplashWait final : public Component {
public:
    explicit SplashWait(Future<> firstSync) : _firstSync(std::move(firstSync)) {}

private:
    void OnFrame() override {
        // Unscaled time, so that a slowed or halted game clock cannot stretch the wait.
        _waited += Time::UnscaledDelta();
        // Whichever comes first ends the wait: a sync that is done after 1.5 seconds lets the next
        // frame go on, and one that hangs is left at the first frame where the sum reaches 4.
        if (!_firstSync.IsDone() && _waited < kLongestSplashWait) return;
        Shared<Scenes>().Load(level::kLoadingScene);
        // Keeps a further frame, should one come before the scene changes, from asking for the
        // load again.
        SetEnabled(false);
    }

    Future<> _firstSync;
    float _waited = 0;
};

// The fakes need no network, so they also start on a machine that has none.
class AlwaysOnline final : public social::IConnectionStatusCheck {
    Task<social::ConnectionStatus> Check(CancellationToken) override { co_return social::ConnectionStatus::Online; }
};

social::SocialCoreOptions FakeOptions() {
    return {.oxbrinClientId = "fakes",
            .realm = FakePlayerServiceAsset::kRealm,
            .authProvidersQueue = social::DesktopProvidersQueue(),
            .connectionStatusCheck = std::make_shared<AlwaysOnline>()};
}

// The initializer gets the address of the player service and may still be at work after this
// returns, so the service is a provided object and not a local one.
StartUp StartFakes(const social::SocialCoreOptions& options) {
    auto& players = ProvideNew<FakePlayerServiceAsset>(Shared<social::ZelvoLoginServiceAdapter>());
    // Always the same player, or each run would leave another account file behind.
    players.playerDatabase.SearchOrCreatePlayer("fake-rancher", true)->Link(social::AuthProviderIdentifiers::kDeviceID);
    return Shared<Tasks>().Start(Shared<social::SocialCoreInitializer>().InitializeSocialCoreAsync(options, &players));
}

// Polls until a login is announced, with no time limit. The address of the local flag doubles as
// the subscriber's key.
Task<> WaitForFirstLogin() {
    social::LoggedInEvent& loggedIn = Shared<social::ZelvoLogin>().LoggedIn;
    bool isAnnounced = false;
    loggedIn.Subscribe(&isAnnounced, [&] { isAnnounced = true; });
    while (!isAnnounced) co_await Shared<Tasks>().Delay(0);
    // The handler refers to a local of this coroutine, so it has to be gone before the coroutine
    // ends.
    loggedIn.UnsubscribeAll(&isAnnounced);
}

// Takes its arguments by value, because it goes on after Start has returned. A failure is logged
// here and not passed on, so the returned future still completes and the splash can go on.
Task<> StartCloudSync(StartUp startUp, Handle<DebugConflictWindow> window, bool overFakes) {
    try {
        const auto token = co_await startUp;
        // Without a token there is nothing to sync with, and the coroutine ends quietly.
        if (!token) co_return;
        SaveFile::Instance();  // Reading it discards metadata that it no longer matches.

        // True on a fresh install, where nobody is logged in but nobody has logged out either.
        // After a logout it is false until someone is logged in again, and the sync then does not
        // run at initialization.
        const bool expectsLogin =
            token->LoginService->IsLogged() || !social::ZelvoLoginHeartbeat::HasUserLoggedOutOnce();
        ZelvoCloudSync::Setup setup{.oxbrinClient = token->OxbrinClient,
                                    .loginService = token->LoginService,
                                    .gameFacade = &ProvideNew<SaveCloudSyncFacade>(window),
                                    .doSyncOnInitialize = expectsLogin && !overFakes,
                                    .customGameResetBehaviour = &Shared<RanchResetBehaviour>()};
        if (overFakes) {
            // The fake server starts empty, and takes a sync before the first upload for an error.
            co_await WaitForFirstLogin();
            // Metadata kept from an earlier run would tell of uploads that the empty server does
            // not have, so it goes before the initialization.
            ZelvoCloudSync::DiscardStoredMetadata(kFakeMetadataFolder);
            setup.serverImplementation = &Shared<FakeCloudSyncServer>();
            setup.metadataFolder = kFakeMetadataFolder;
        }
        co_await ZelvoCloudSync::InitializeAsync(setup);
    } catch (const std::exception& failure) {
        CloudSyncLogger::LogError(fmt::format("Starting cloud sync failed: {}", failure.what()));
    }
}

}  // namespace

void CloudHost::Start(const std::filesystem::path& backendFile, bool developer) {
    const bool overFakes = backendFile.empty();
    // Leaves `_firstSync` empty, so LeaveSplash will load the next scene at once.
    if (overFakes && !developer) {
        CloudSyncLogger::Log("Cloud sync is off: no backend was given.");
        return;
    }

    std::optional<social::SocialCoreOptions> options;
    if (overFakes) options = FakeOptions();
    // StartFakes needs its options beforehand. With a backend they are made afterwards, and serve
    // the developer's panel alone.
    const StartUp startUp = overFakes ? StartFakes(*options) : social::StartBackend(backendFile);
    if (!overFakes) options = social::SocialCoreOptions::CreateOptionsFromEnvironment();

    // Filled in while the windows are built below, which has to happen before StartCloudSync gets
    // its copy.
    Handle<DebugConflictWindow> conflictWindow;
    Shared<Scenes>().KeepAcrossScenes(Instantiate([&](GameObject& windows) {
        windows.SetName(kWindowsName);
        conflictWindow = AddConflictWindow(windows);
        if (developer) _devTool = AddSocialDevTools(windows, options, startUp);
    }));

    const Future<> firstSync = Shared<Tasks>().Start(StartCloudSync(startUp, conflictWindow, overFakes));
    // Over the fakes the sync first waits for a login, however long that takes, so the splash does
    // not wait for it.
    if (!overFakes) _firstSync = firstSync;
}

void CloudHost::LeaveSplash(GameObject& splash) const {
    if (_firstSync) {
        splash.Add<SplashWait>(*_firstSync);
    } else {
        Shared<Scenes>().Load(level::kLoadingScene);
    }
}

// Needs a Start with `developer` set that got as far as the windows, since the panel is made
// nowhere else.
void CloudHost::OpenDevTools() const {
    _devTool->Open();
}

}  // namespace scenes
