/*
 * Fills the settings of three paid offers from one content file while the catalogue is
 * constructed. Each section is read key by key and then rejects the keys nobody asked for, so a
 * new key must be read above its section's check, and the file's own check comes last.
 */
#include "ads/inapp/InAppsCatalogue.h"

#include "core/Game.h"
#include "engine/content/Content.h"

namespace ads {
namespace {

void ReadTexts(const engine::ContentNode& node, InAppOfferSettings& settings) {
    node.Required("title", settings.Title);
    node.Required("description", settings.Description);
}

}  // namespace

InAppsCatalogue::InAppsCatalogue() {
    const engine::ContentNode file = Shared<engine::Content>().Load("inapps.yaml");
    const engine::ContentNode noAdsNode = file["noAds"];
    noAdsNode.Required("product", noAdsProduct);
    noAdsNode.Optional("alsoInside", productsContainingNoAds);
    ReadTexts(noAdsNode, noAds);
    noAdsNode.RejectUnreadKeys();

    const engine::ContentNode ticketsNode = file["tickets"];
    ticketsNode.Required("product", tickets.AndroidProductId);
    // The file names one product id for both stores, so this copy has to follow the read above.
    tickets.AppleProductId = tickets.AndroidProductId;
    ReadTexts(ticketsNode, tickets);
    ticketsNode.RejectUnreadKeys();

    const engine::ContentNode packNode = file["starterPack"];
    packNode.Required("product", starterPack.ProductId);
    packNode.Required("fullPrice", starterPack.FullPriceProductId);
    ReadTexts(packNode, starterPack);
    packNode.Optional("duration", starterPack.LimitedOfferDuration);
    packNode.Optional("attentionTime", starterPack.LimitedOfferExtraAttentionTime);
    packNode.Required("buttonUnlock", starterPack.ButtonUnlockProgress);
    packNode.RejectUnreadKeys();
    file.RejectUnreadKeys();
}

}  // namespace ads
