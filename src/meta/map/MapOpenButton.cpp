#include "meta/map/MapOpenButton.h"

#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "meta/map/MapController.h"

namespace meta {

void MapOpenButton::OnCreated() {
    const auto setHidden = [this](bool hidden) { Object().SetActive(!hidden); };
    if (Count(SaveFile::Instance().levelData) < 2) return setHidden(true);

    Shared<PlayerStartedUpgradeEvent>().Subscribe(this, [=] { setHidden(true); });
    Shared<PlayerStoppedUpgradeEvent>().Subscribe(this, [=] { setHidden(false); });
    Shared<OnPaintingChangedEvent>().Subscribe(this, setHidden);
    Shared<OnSkinsHouseChangingEvent>().Subscribe(this, setHidden);
    // A ranch left before the player is off the trolley that brings him would greet him with the same ride again.
    Shared<PlayerTrolleyRideEvent>().Subscribe(this, setHidden);
    Object().Get<Button>().OnClick.Subscribe(this, [] {
        Shared<MapControllerRefSO>().Instance()->Show();
        Analytics::SendGlobalTapClickEvent("Map");
    });
}

}  // namespace meta
