/*
 * Turns a reward into what the player owns by testing which interface it implements, then updating
 * the matching currency, skin ownership or save flag. What is reported to analytics differs by
 * kind.
 */
#include "ads/rewards/RewardController.h"

#include "ads/service/AdsService.h"
#include "core/analytics/Analytics.h"
#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "meta/skins/SkinData.h"

namespace ads {
namespace {

/// Money from anything but a purchase or a video counts as progression.
ItemFlowReason MoneyFlowReason(ItemFlowReason reason) {
    return reason == ItemFlowReason::InAppPurchase || reason == ItemFlowReason::RewardedVideoAd
               ? reason
               : ItemFlowReason::Progression;
}

}  // namespace

void RewardController::GiveReward(const IReward& reward, ItemFlowReason reason) {
    // The first matching interface wins, so an object that implemented two kinds would be granted
    // only the first.
    if (const auto* money = dynamic_cast<const IMoneyReward*>(&reward)) {
        Shared<MoneySO>().Add(money->Amount());
        Analytics::ResourceFlow(platform::ResourceFlowType::Source, "MoneyReward", money->Amount(), "Reward", "Money",
                                MoneyFlowReason(reason));
    } else if (const auto* nuggets = dynamic_cast<const IGoldNuggetsReward*>(&reward)) {
        Shared<GoldNuggetsSO>().Add(nuggets->Amount());
    } else if (const auto* tickets = dynamic_cast<const IRvTicketsReward*>(&reward)) {
        Shared<RvTicketsSO>().Add(tickets->Amount());
        // Unlike money, tickets pass `reason` on unchanged; 5 tickets are reported as "5_tickets".
        Shared<platform::ZelvoMorsk>().ItemObtained(std::to_string(tickets->Amount()) + "_tickets", -1, reason);
    } else if (const auto* skins = dynamic_cast<const ISkinReward*>(&reward)) {
        for (const meta::BaseSkinData* skin : skins->Skins()) meta::OwnSkin(skin->Name);
    } else if (dynamic_cast<const INoAdsReward*>(&reward)) {
        // The flag goes up before the banner comes down, so later calls to
        // `AdsService::ShowBanner` are refused and cannot bring it back.
        SaveFile::Instance().InAppsSaveData.NoAdsBought = true;
        AdsService::HideBanner();
        SaveFile::Instance().SaveToDefaultPath();
    }
}

void RewardController::GiveReward(const std::vector<const IReward*>& rewards, ItemFlowReason reason) {
    // Grants in list order; the pointers must not be null, and an empty list grants nothing.
    for (const IReward* reward : rewards) GiveReward(*reward, reason);
}

}  // namespace ads
