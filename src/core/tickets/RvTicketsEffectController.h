#pragma once

#include "core/common/Ranges.h"

namespace engine {
class UiRect;
}

namespace core {

/// Sends tickets tumbling from a window to their counter. The pieces fly on this object's parent.
class RvTicketsEffectController final : public Component {
public:
    struct Setup {
        Prefab piece;  ///< The picture of one ticket.
        Handle<UiRect> startPos;
        Handle<UiRect> target;
        FloatRange startPosRandomness{-50, 50};
        FloatRange spawnRate{0.015f, 0.06f};             ///< Seconds between launches.
        FloatRange duration{0.75f, 1.25f};               ///< Of the flight to the target.
        FloatRange rotationSpeed{30, 90};                ///< Degrees a second.
        FloatRange rotationDuration{0.3f, 0.4f};         ///< Of the burst away from the start.
        FloatRange scaleDownInModMinus{0.1f, 0.2f};      ///< Seconds of the final shrink.
        FloatRange randomStartPointTargetMod{100, 200};  ///< How far the burst may reach.
        Ease moveEase = Ease::InOutQuad;
    };

    explicit RvTicketsEffectController(Setup setup) : _setup(std::move(setup)) {}

    /// One piece fewer than `amount` flies, but never none: the reward waits for the first to land.
    void Play(int amount) { StartRoutine(PlayRoutine(amount)); }
    Routine PlayRoutine(int amount);

    Event<> FirstPieceFinished;

private:
    Routine FlyPiece(int index);
    Vec3 CenterOf(const UiRect& rect) const;

    Setup _setup;
};

}  // namespace core
