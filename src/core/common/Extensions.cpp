/*
 * Works out steps, random placements and a camera test, keeping no state of its own.
 */
#include "core/common/Extensions.h"

#include "engine/camera/Camera.h"

namespace core {

Vec3 MoveByDistanceTo(Vec3 from, Vec3 to, float distance) {
    const Vec3 step = Normalized(to - from) * distance;
    // With a gap of 3, a step of 2 ends 1 short of `to`, and a step of 5 ends 8 away.
    return distance > Distance(from, to) ? from - step : from + step;
}

Vec3 GetRandomFromBounds(const Bounds& bounds, float y) {
    return WithY(Rng().Inside(bounds), y);
}

Quat RandomRotation() {
    return Euler(Rng().Inside({kZero, Vec3(360)}));
}

bool IsOnScreen(Vec3 position) {
    const Vec3 point = Camera::Main().WorldToViewport(position);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

}  // namespace core
