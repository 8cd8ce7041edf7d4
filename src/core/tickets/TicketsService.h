#pragma once

#include "core/references/BaseRefSO.h"

namespace core {

enum class RewardedType : int;

/// Where tickets are counted and spent. A ticket buys an offer's reward in place of its video.
class TicketsService final : public Component {
public:
    bool HasTickets(int amount) const { return GetTickets() >= amount; }
    int GetTickets() const;

    /// Spends, runs the reward if there is one, and reports what it was spent on. Throws, with nothing changed, when
    /// the player has too few.
    void UseTickets(int amount, const Action& action, RewardedType rewardedType, bool highValue = false);
};

using TicketsServiceRefSO = BaseRefSO<TicketsService>;
using TicketsServiceRefSetter = BaseRefSetter<TicketsService>;

/// What the publisher's reports call so many tickets.
std::string TicketsItemId(int amount);
/// Tickets have no level.
inline constexpr int kTicketsItemLevel = -1;

}  // namespace core
