#pragma once

#include "core/currencies/CurrencyFlight.h"

namespace progression {

/// Pays a quest's reward in coins that fly to the money counter. What is still in the air is noted in the save, and
/// paid at the ranch's next start if the flight is cut short.
class QuestMoneyEffectController final : public CurrencyFlight {
public:
    struct Setup {
        CurrencyFlight::Setup base;
        IntRange minMaxMoneyAmount{4, 8};
    };

    explicit QuestMoneyEffectController(Setup setup)
        : CurrencyFlight(std::move(setup.base)), _minMaxMoneyAmount(setup.minMaxMoneyAmount) {}

    /// About `amount` coins add exactly `reward` as they arrive. The flight runs until the last has arrived.
    RoutineHandle Play(int amount, int reward);

private:
    void OnFirstFrame() override;

    IntRange _minMaxMoneyAmount;
};

}  // namespace progression
