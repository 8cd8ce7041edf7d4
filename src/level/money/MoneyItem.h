#pragma once

#include "core/common/Ranges.h"
#include "level/carrying/BackpackItem.h"

namespace level {

/// A banknote or coin that flies when money changes hands. It has no value: whoever sends it does the booking. Both
/// of its flights begin with a burst, in which it tumbles outwards, swells and hangs in the air for a moment.
class MoneyItem final : public BackpackItem {
public:
    struct Setup {
        BackpackItem::Setup base;
        Curve dropCurve{{{0, 0, 0, 2}, {0.4f, 1.3f, 0, 0}, {1, 0, -4, 0}}};  ///< Heights; the ends are each fall's own.
        float moveTime = 0.3f;
        FloatRange flyInDuration{0.2f, 0.35f};
        FloatRange burstDuration{0.425f, 0.3f};
        FloatRange burstScaleMod{1.15f, 1.3f};
        Bounds burstOffset{{-0.9f, 0.8f, -0.9f}, {0.9f, 1.9f, 0.9f}};
        FloatRange burstRotateOffset{-45, 45};
        FloatRange burstCompleteDelay{0.1f, 0.3f};
        FloatRange targetFlyScaleMod{0.5f, 0.6f};
        float moveTargetYOffset = 1;
        float dropHeightMod = 0.5f;
    };

    explicit MoneyItem(Setup setup) : BackpackItem(std::move(setup.base)), _setup(std::move(setup)) {}

    /// Falls onto a point.
    void DropTo(Vec3 endPos, Action onComplete = {});
    /// Homes in on someone, shrinking.
    void MoveTo(Handle<GameObject> target);
    void DestroyOnMoveComplete() { _destroyOnMoveComplete = true; }
    /// Flies to the player and is gone, with a tap in the hand and the sound of taking at that pitch.
    void FlyToPlayer(float pitch);

private:
    void OnCreated() override;

    Sequence Burst(Vec3 around, float duration, float turnShare, Quat turn);
    Routine Fall(Vec3 endPos, Action onComplete);
    Routine Home(Handle<GameObject> target);

    Setup _setup;
    Vec3 _initialScale = kOne;
    bool _destroyOnMoveComplete = false;
};

}  // namespace level
