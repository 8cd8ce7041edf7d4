/*
 * Reads the shared ticket balance and spends from it, telling both the platform and analytics.
 */
#include "core/tickets/TicketsService.h"

#include <fmt/core.h>

#include "ads/RewardedNames.h"
#include "core/analytics/Analytics.h"
#include "core/currencies/Currencies.h"
#include "platform/ZelvoMorsk.h"

namespace core {

int TicketsService::GetTickets() const {
    return Shared<RvTicketsSO>().Value();
}

void TicketsService::UseTickets(int amount, const Action& action, RewardedType rewardedType, bool highValue) {
    if (!HasTickets(amount)) {
        throw std::out_of_range(
            fmt::format("Not enough tickets available. Available: {}, Requested: {}", GetTickets(), amount));
    }

    // The tickets are gone before the reward runs, so an action that reads the balance sees what
    // is left.
    Shared<RvTicketsSO>().Take(amount);
    Shared<platform::ZelvoMorsk>().ItemConsumed(TicketsItemId(amount), kTicketsItemLevel,
                                                platform::ItemFlowReason::RewardedVideoAd);
    if (action) action();
    Analytics::Design("RV_free_tickets_spent", "RV_type_spent",
                      ads::ConvertRvTypeToAnalyticsString(rewardedType, highValue));
}

std::string TicketsItemId(int amount) {
    // The amount is part of the id: 3 gives "3_tickets".
    return std::to_string(amount) + "_tickets";
}

}  // namespace core
