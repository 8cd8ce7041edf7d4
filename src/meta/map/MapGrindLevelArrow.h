#pragma once

#include "core/Game.h"

namespace meta {

/// Lies on the ground a little way ahead of the rider on the map and points him to the grind level, until the player
/// has used its first plate there. It shrinks away while he is close to the grind level's place.
class MapGrindLevelArrow final : public Component {
public:
    struct Setup {
        Handle<GameObject> mapPlayer;
        Handle<GameObject> grindLevel;  ///< The grind region's place.
        Handle<GameObject> arrow;       ///< Not under the rider: it follows him of its own.
        float distance = 1.5f;          ///< Ahead of the rider, towards the grind level.
        Vec3 rotMod;                    ///< Degrees added to the arrow's heading.
        float hideDistance = 2;
        float height = 0.5f;  ///< Over the rider's feet.
        float arrowSpeed = 25;
    };

    explicit MapGrindLevelArrow(Setup setup) : _setup(std::move(setup)) {}

    void Enable(bool enabled);
    /// Switches it off for good once the grind level's first plate has been used.
    void CheckForDisable();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;

    Setup _setup;
    bool _hidden = false;
    Vec3 _initialScale{1};
};

}  // namespace meta
