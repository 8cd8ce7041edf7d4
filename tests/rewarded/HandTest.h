#pragma once

#include "ads/offers/DefaultRvWorkerSpot.h"
#include "ads/offers/RewardedPanel.h"
#include "core/save/SaveFile.h"
#include "engine/ui/Button.h"
#include "platform/desktop/DesktopAdverts.h"
#include "support/GameTest.h"

namespace rewarded {

/// A ranch with a hand at his spot, whom the hero hires for a video.
class HandTest : public support::GameTest {
protected:
    static constexpr float kWholeAdvert = platform::DesktopAdverts::kDuration + 0.2f;

    static float& Clock() { return SaveFile::Instance().adsTimeOnLevel(); }

    /// Lets the clock reach the next appearance of the hand at the thing `spot`, whose record is `saved`, and the
    /// hero hire him there.
    void Hire(std::string_view spot, const core::DefaultRvSaveData& saved) {
        const ads::DefaultRvWorkerSpot& offer = The<ads::DefaultRvWorkerSpot>(Thing(spot));
        Clock() = saved.ChangeStateTime;
        RunFor(0.3f);
        ASSERT_TRUE(offer.IsVisible());
        StandAt(Thing(spot), 2);
        ads::RewardedOfferView& popup = The<ads::RewardedPanel>().RewardedOfferView();
        ASSERT_TRUE(popup.IsOpened());
        Tap(popup.Window().AcceptButton());
        RunFor(kWholeAdvert + 0.5f);
        ASSERT_TRUE(offer.IsActive());
    }
};

}  // namespace rewarded
