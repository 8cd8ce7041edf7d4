#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Sprite.h"

// What the paid offers show in their popup and sell; content gives each offer one of these.
namespace ads {

/// Which of the popup's windows an offer is laid out in.
enum class InAppOfferType { Default, StarterPack };

struct InAppOfferSettings {
    std::string Title = "TITLE";  ///< A text's id.
    std::string Description;      ///< A text's id.
    engine::Sprite Sprite;        ///< The main picture.
};

/// An offer that sells one product for so much of one thing.
struct DefaultOfferSettings : InAppOfferSettings {
    engine::Sprite RewardIcon;
};

struct RvTicketsOfferSettings : DefaultOfferSettings {
    std::string AndroidProductId;
    std::string AppleProductId;
};

struct StarterPackOfferSettings : InAppOfferSettings {
    engine::Sprite RenderGirl;                  ///< Instead of the main picture while the hero wears a girl's skin.
    float LimitedOfferDuration = 1800;          ///< Seconds of the sale, counted on the calendar from the first start.
    float LimitedOfferExtraAttentionTime = 60;  ///< Below so many seconds left the countdowns turn red.
    std::string ProductId;                      ///< The pack at its sale price.
    std::string FullPriceProductId;             ///< The same pack at its full price, once the sale is over.
    std::string ButtonUnlockProgress;           ///< The progress key that brings the HUD's button out.
};

}  // namespace ads
