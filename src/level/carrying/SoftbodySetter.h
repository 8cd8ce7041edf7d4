#pragma once

#include "core/Game.h"

namespace level {

class BackpackItem;
struct BackPackSettingsSO;

/// The springy, invisible column that the player's stack follows: it trails behind a walker, swings past upright when
/// he stops, and whips a little at the top. It stands on the stack's down point.
class SoftbodySetter final : public Component {
public:
    /// Straightens the column, as after the player was moved by other means than walking.
    void Init();
    /// Draws a resting item's model towards the column at its height, and tilts it with the column.
    void Sway(BackpackItem& item, const BackPackSettingsSO& settings) const;

private:
    /// How far a stretch of the column leans over, per unit of height.
    struct Spring {
        void Follow(Vec3 target, float stiffness, float seconds);

        Vec3 lean = kZero;
        Vec3 velocity = kZero;
    };

    void OnEnabled() override { Init(); }
    void OnLateFrame() override;

    Vec3 OffsetAt(float height) const;

    Spring _lower;
    Spring _upper;
    Vec3 _lastPosition = kZero;
};

}  // namespace level
