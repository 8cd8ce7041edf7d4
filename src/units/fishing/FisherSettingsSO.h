#pragma once

#include "core/common/Ranges.h"

namespace units {

/// How fishing goes: how soon a fish bites, how long it waits for the reel, and how many come in with one catch.
/// Durations are in seconds of play.
struct FisherSettingsSO {
    FloatRange MinMaxTimeToCatch{0.25f, 2};  ///< A reel sooner after the bite fails; at the latest the fish is gone.
    float MissChance = 5;                    ///< Out of 100: a fish reeled in time that still gets away.
    IntRange AmountByCatch{1, 2};            ///< Fish for one catch; the maximum itself is never drawn.
    FloatRange DelayToBite{1, 3};            ///< From the landed line to the bite.
    FloatRange DelayToThrow{1, 3};           ///< The pause after a catch or a miss.
    float DelayToAddCaughtFish = 1.5f;       ///< From the reel to the fish leaving the hook.
};

}  // namespace units
