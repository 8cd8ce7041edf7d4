#pragma once

#include "ads/offers/RewardedSettings.h"
#include "ads/shop/Product.h"

namespace ads {

/// One card of the shop's list.
struct ShopCard {
    std::string productId;
    ProductCategory category = ProductCategory::Other;
    std::string title;           ///< A text's id.
    std::string note;            ///< A text's id, or empty.
    std::string icon;            ///< Which picture the scene gives it.
    bool isTicketsCard = false;  ///< Where the tickets button scrolls to.
    std::string starterPack;     ///< "sale" or "full" for the starter pack's two cards; empty for the others.
    std::vector<std::unique_ptr<Reward>> rewards;

    std::vector<Reward*> Rewards() const;
};

/// What the shop sells and when its button shows, from `content/shop.yaml`; reached as `Shared<ShopCatalogue>()`.
struct ShopCatalogue {
    ShopCatalogue();

    std::string noAdsId;
    ProgressWithLevel buttonCondition;
    int buttonSessionIndex = 1;
    std::vector<ShopCard> cards;
};

}  // namespace ads
