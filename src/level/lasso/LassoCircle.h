#pragma once

#include "level/lasso/ICatchable.h"

namespace level {

/// The loop of a lasso. It whirls over its catcher, wherever his stance has his hand, until it is thrown.
class LassoCircle final : public Component {
public:
    struct Setup {
        Handle<GameObject> child;      ///< The loop itself.
        Handle<GameObject> holdPoint;  ///< Its knot.
        Vec3 stayOffset = kZero;
        Vec3 rideIdleOffset = kZero;
        Vec3 rideRunOffset = kZero;
        float moveSpeed = 10;
    };

    explicit LassoCircle(Setup setup) : _setup(std::move(setup)) {}

    void Init(ILassoCatcher& catcher);
    GameObject& Child() const { return *_setup.child; }
    GameObject& HoldPoint() const { return *_setup.holdPoint; }

private:
    void OnFrame() override;

    Vec3 Offset() const;

    Setup _setup;
    Handle<ILassoCatcher> _catcher;
};

}  // namespace level
