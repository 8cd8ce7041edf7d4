#pragma once

#include "core/common/Ranges.h"

namespace engine {
class UiRect;
}

namespace core {

/// Sends coins or tickets tumbling across the screen to their counter. The pieces fly on this object's parent.
class CurrencyFlight : public Component {
public:
    struct Setup {
        Prefab piece;  ///< The picture of one coin or ticket.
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

    explicit CurrencyFlight(Setup setup) : _setup(std::move(setup)) {}

protected:
    /// Told the number of each piece that arrives, counted from 0 in the order of their launch.
    using Landing = std::function<void(int)>;

    /// Ends once every piece in the air, also of an earlier launch, has arrived.
    Routine Launch(int count, Landing onLanded);

private:
    Routine FlyPiece(int index, Landing onLanded);
    float Draw(const FloatRange& range);
    Vec3 CenterOf(const UiRect& rect) const;

    Setup _setup;
    /// The pieces scatter and tumble by a stream of their own, so that a flight never changes how the game plays.
    Random _random;
    int _inFlight = 0;
};

}  // namespace core
