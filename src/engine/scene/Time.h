#pragma once

#include <cstdint>

#include "engine/scene/Hold.h"

namespace engine {

/// The running engine's clocks, in seconds. Scaled time stops while the game is paused; unscaled time does not.
class Time {
public:
    /// This frame's scaled length; inside a fixed step or a trigger call, the fixed step.
    static float Delta();
    static float UnscaledDelta();
    /// The scaled frame length, averaged over the last few frames.
    static float SmoothDelta();
    static double Now();
    static double UnscaledNow();
    static std::int64_t Frame();

    /// 0 while anyone holds the pause, the debug factor otherwise. Takes effect with the next frame.
    static float Scale();
    /// Stops scaled time until the hold lets go. Whatever pauses the game takes one of these; the game runs again once
    /// every holder has let go, whatever the order.
    [[nodiscard]] static Hold HoldPause();
    static bool IsPaused();
    /// The developer's slow or fast motion, by which the game runs while nobody pauses it; 1 unless changed.
    static float DebugFactor();
    static void SetDebugFactor(float factor);
    static float FixedStep();
    static void SetFixedStep(float seconds);
};

}  // namespace engine
