/*
 * Builds the desktop form of each service and hands it to the engine under the interface that the
 * game asks for. Remote values and the data folder come first, since either may fail and the files
 * of later services lie in that folder. The options then choose the clock, the adverts, the
 * browser program and whether the device seems online.
 */
#include "platform/desktop/Desktop.h"

#include "platform/DataFolder.h"
#include "platform/WallClock.h"
#include "platform/desktop/DesktopAdverts.h"
#include "platform/desktop/DesktopDevices.h"
#include "platform/desktop/DesktopPlayGames.h"
#include "platform/desktop/DesktopReachability.h"
#include "platform/desktop/DesktopReview.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/LocalRemoteConfig.h"
#include "platform/desktop/OfflineAnalytics.h"

namespace platform {
namespace {

// Registers under `Form::Service` but answers the concrete type, which is how `Load` can be called
// on the remote config below.
template <class Form, class... Args>
Form& Install(Args&&... args) {
    return engine::Provide<typename Form::Service>(std::make_unique<Form>(std::forward<Args>(args)...));
}

}  // namespace

void InstallDesktop(const DesktopOptions& options) {
    LocalRemoteConfig& remoteConfig = Install<LocalRemoteConfig>();
    if (!options.remoteConfig.empty()) remoteConfig.Load(options.remoteConfig);

    const DataFolder& folder = engine::Provide<DataFolder>(
        std::make_unique<DataFolder>(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder));
    Install<FilePreferences>(folder.Path() / "preferences.json");

    // Both clocks inherit `Service` from `WallClock`, so exactly one of them is installed.
    if (options.simulatedStart) {
        Install<SimulatedClock>(*options.simulatedStart);
    } else {
        Install<SystemClock>();
    }

    Install<DesktopAdverts>(options.allAdverts);
    Install<DesktopBrowser>(options.browserProgram);
    Install<DesktopHaptics>();
    Install<DesktopNotifications>(folder.Path() / "notifications.json");
    Install<DesktopPlayGames>();
    Install<DesktopReachability>(!options.offline);
    Install<DesktopReview>();
    Install<DesktopStore>(folder.Path() / "store.json");
    Install<OfflinePublisher>();
    Install<OfflineCustomAnalytics>();
    Install<OfflineProgressionAnalytics>();
}

}  // namespace platform
