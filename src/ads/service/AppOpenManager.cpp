/*
 * Starts mediation once the remote config is in, then subscribes to the advert events and makes
 * the first attempt to show. Later attempts come from outside callers and from the app's returns
 * from pause, and a dismissed advert asks at once for the next.
 */
#include "ads/service/AppOpenManager.h"

#include "ads/service/AdsService.h"
#include "platform/Adverts.h"
#include "platform/RemoteConfig.h"
#include "platform/ZelvoMorsk.h"

namespace ads {
namespace {

using platform::Adverts;

std::string ManifestValue(std::string_view key) {
    return Shared<platform::ZelvoMorsk>().ManifestValue("Adverts", key).value_or("");
}

}  // namespace

bool AppOpenManager::IsAvailable() const {
    return Shared<Adverts>().IsAppOpenAdReady(_unitId);
}

bool AppOpenManager::ShowAdIfReady() {
    // A player who bought the adverts away is turned down before any load is asked for.
    if (AdsService::NoAdsBought()) return false;
    if (!IsAvailable()) {
        Shared<Adverts>().LoadAppOpenAd(_unitId);
        return false;
    }
    Shared<Adverts>().ShowAppOpenAd(_unitId);
    return true;
}

void AppOpenManager::SetDefaultInterShown(bool shown) {
    if (const Handle<AppOpenManager> manager = Shared<AppOpenManagerRefSO>().Instance()) {
        manager->_defaultInterShown = shown;
    }
}

void AppOpenManager::OnCreated() {
    Shared<AppOpenManagerRefSO>().SetComponent(this);
    _unitId = ManifestValue("AppOpenUnitId");
}

void AppOpenManager::OnPauseChanged(bool paused) {
    // Going into pause leaves the mark alone; the return reads and clears it, so one mark spares
    // one return.
    if (!paused && !std::exchange(_defaultInterShown, false)) ShowAdIfReady();
}

Routine AppOpenManager::StartMediation() {
    co_await Until([] { return Shared<platform::RemoteConfig>().IsInitialized(); });
    Adverts& adverts = Shared<Adverts>();
    // Mediation that is already up is handled at once, since its event may not come again.
    if (adverts.IsMediationInitialized()) {
        OnMediationReady();
        co_return;
    }
    adverts.onMediationInitializedEvent.Subscribe(this, &AppOpenManager::OnMediationReady);
    adverts.InitializeMediation(ManifestValue("MediationKey"));
}

void AppOpenManager::OnMediationReady() {
    Adverts& adverts = Shared<Adverts>();
    adverts.onAppOpenAdDisplayedEvent.Subscribe(this, [this] { OnSucceed.Invoke(); });
    adverts.onAppOpenAdDisplayFailedEvent.Subscribe(this, [this] { OnFailed.Invoke(); });
    adverts.onAppOpenAdHiddenEvent.Subscribe(this, &AppOpenManager::OnDismissed);
    ShowAdIfReady();
}

void AppOpenManager::OnDismissed() {
    OnClosed.Invoke();
    Shared<Adverts>().LoadAppOpenAd(_unitId);
}

}  // namespace ads
