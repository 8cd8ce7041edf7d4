#pragma once

#include "core/currencies/CurrencyFlight.h"

namespace core {

/// Sends tickets from a window to their counter.
class RvTicketsEffectController final : public CurrencyFlight {
public:
    using CurrencyFlight::CurrencyFlight;

    /// One piece fewer than `amount` flies, but never none: the reward waits for the first to land.
    void Play(int amount) { StartRoutine(PlayRoutine(amount)); }
    Routine PlayRoutine(int amount);

    Event<> FirstPieceFinished;
};

}  // namespace core
