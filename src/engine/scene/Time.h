#pragma once

#include <cstdint>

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

    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);
    static float FixedStep();
    static void SetFixedStep(float seconds);
};

}  // namespace engine
