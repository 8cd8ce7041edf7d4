#pragma once

#include <vector>

#include "ads/inapp/InAppOfferSettings.h"

namespace ads {

/// The paid offers of the HUD, from `content/inapps.yaml`; reached as `Shared<InAppsCatalogue>()`. The scene gives
/// them their pictures.
struct InAppsCatalogue {
    InAppsCatalogue();

    DefaultOfferSettings noAds;
    std::string noAdsProduct;
    std::vector<std::string> productsContainingNoAds;
    RvTicketsOfferSettings tickets;
    StarterPackOfferSettings starterPack;
};

}  // namespace ads
