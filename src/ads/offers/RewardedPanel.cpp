/*
 * Decides when a placement uses the high-value popup, and gives access to the shared panel and the
 * saved advert clock.
 */
#include "ads/offers/RewardedPanel.h"

#include "core/save/SaveFile.h"
#include "core/tickets/TicketsService.h"

namespace ads {

bool RewardedPanel::IsHighValueOffer(RewardedType type) const {
    // One ticket is enough to rule it out.
    return HvaRewardedOfferView().ExistForType(type) && AdsService::IsHighValueRewardedAvailable() &&
           !Shared<TicketsServiceRefSO>().Instance()->HasTickets(1);
}

RewardedPanel& Panel() {
    return *Shared<RewardedPanelRefSO>().Instance();
}

float AdvertClock() {
    return SaveFile::Instance().adsTimeOnLevel();
}

}  // namespace ads
