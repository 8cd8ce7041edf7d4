/*
 * Reads the trader's visits and lets the balance table overwrite what they pay and how much they
 * ask for. Rows and visits are matched by resource type, and a row that matches no visit is passed
 * over.
 */
#include "core/tuning/TraderSettingsSO.h"

#include "core/balance/BalanceTable.h"
#include "core/tuning/AssetTools.h"

namespace core {

bool TraderSettingsSO::LoadPricesFromBalanceTable(const OrderedMap<std::string, MerchantPrice>& items, bool isTest) {
    Overwriter overwriter(isTest);
    for (const auto& [name, price] : items) {
        const std::optional<ResourceType> type = CsvReaderHelper::ItemNameToResourceType(name);
        // An unknown name has no type and so matches no visit; the `continue` below then keeps
        // `*type` from being read while empty.
        const auto wantsIt = [&](const ArrivalData& visit) { return type && visit.Needs.Contains(*type); };
        // If the second and fifth visits want the same goods, only the second changes, so the
        // order of the visits matters.
        const auto visit = std::find_if(ArrivalsData.begin(), ArrivalsData.end(), wantsIt);
        if (visit == ArrivalsData.end()) continue;
        // The money belongs to the visit, the amount to a single need. When two rows land on one
        // visit, the later row's money is set last.
        overwriter.Set(visit->MoneyReward, price.Money);
        overwriter.Set(visit->Needs.At(*type).Amount, price.Amount);
    }
    return overwriter.Changed();
}

static void Read(const ContentNode& node, TradeResourceData& need) {
    // A need is written as a bare amount; its resource type is the key in `needs`.
    Read(node, need.Amount);
}

static void Read(const ContentNode& node, ArrivalData& visit) {
    RequiredTable(node, "needs", visit.Needs);
    node.Required("money", visit.MoneyReward);
    node.Optional("nuggets", visit.GoldenNuggetsReward);
    node.Optional("experience", visit.ExperienceReward);
    node.Optional("sinceLastArrival", visit.ArrivalDelay);
    node.Optional("sinceLastDeparture", visit.MinimumDelayBetweenTraders);
    node.Optional("rewardDropDuration", visit.RewardDropDuration);
    node.Optional("coinsToDrop", visit.CoinsToDrop);
    node.Optional("nuggetsToDrop", visit.NuggetsToDrop);
}

void Read(const ContentNode& node, TraderSettingsSO& trader) {
    node.Required("dropCooldown", trader.DropCooldownByStayingTime);
    node.Optional("showArrivingDelay", trader.ShowArrivingDelay);
    node.Optional("showArrivingDuration", trader.ShowArrivingDuration);
    node.Optional("distanceToTriggerPhrase", trader.DistanceToTriggerPhrase);
    node.Optional("hideDialogueDelay", trader.HideDialogueDelay);
    RequiredTable(node, "phrases", trader.OpeningPhrases);
    RequiredTable(node, "visits", trader.ArrivalsData);
}

}  // namespace core
