/*
 * Loads the shop's settings and cards from one content file when constructed, keeping the cards in
 * file order. Each node's RejectUnreadKeys comes after the last read from that node, so a key
 * added to the format has to be read above that call.
 */
#include "ads/shop/ShopCatalogue.h"

#include "engine/content/Content.h"

namespace ads {

// The pointers are borrowed: the card keeps ownership, so they last only as long as its own
// rewards.
std::vector<Reward*> ShopCard::Rewards() const {
    std::vector<Reward*> all;
    for (const std::unique_ptr<Reward>& reward : rewards) all.push_back(reward.get());
    return all;
}

ShopCatalogue::ShopCatalogue() {
    const ContentNode file = Shared<Content>().Load("shop.yaml");
    file.Required("noAds", noAdsId);
    const ContentNode button = file["button"];
    button.Required("progress", buttonCondition.ProgressStep);
    button.Required("level", buttonCondition.Level);
    button.Required("session", buttonSessionIndex);
    button.RejectUnreadKeys();
    for (const ContentNode& entry : file.Items("cards")) {
        // This reference holds only until the next card is added, as growing the vector may move
        // the cards.
        ShopCard& card = cards.emplace_back();
        entry.Required("product", card.productId);
        card.category = entry["category"].As<ProductCategory>();
        entry.Required("title", card.title);
        entry.Optional("note", card.note);
        entry.Required("icon", card.icon);
        entry.Optional("ticketsCard", card.isTicketsCard);
        entry.Optional("starterPack", card.starterPack);
        // Empty passes because the key is optional; other values than these two are reported at
        // the entry itself.
        if (!card.starterPack.empty() && card.starterPack != "sale" && card.starterPack != "full") {
            entry["starterPack"].Fail("expected sale or full");
        }
        card.rewards = ReadRewards(entry["rewards"]);
        entry.RejectUnreadKeys();
    }
    file.RejectUnreadKeys();
}

}  // namespace ads
