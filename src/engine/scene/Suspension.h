#pragma once

namespace engine {

/// Stops every clock of the game, the unscaled ones too, while something from outside it has the screen; reached as
/// `Shared<Suspension>()`. Frames go on, each of no length, so the UI is still drawn and touched.
struct Suspension {
    bool isActive = false;
    float realDelta = 0;  ///< The seconds that this frame really took.
};

}  // namespace engine
