#include "core/common/Extensions.h"

#include "engine/camera/Camera.h"

namespace core {

Vec3 MoveByDistanceTo(Vec3 from, Vec3 to, float distance) {
    const Vec3 step = Normalized(to - from) * distance;
    return distance > Distance(from, to) ? from - step : from + step;
}

Vec3 GetRandomFromBounds(const Bounds& bounds, float y) {
    return WithY(Rng().Inside(bounds), y);
}

Vec3 GetRandomInRadiusXZ(Vec3 center, float radius) {
    const Vec2 offset = Rng().InsideUnitCircle() * radius;
    return center + Vec3(offset.x, 0, offset.y);
}

Quat RandomRotation() {
    return Euler(Rng().Inside({kZero, Vec3(360)}));
}

Quat SmoothDampRotation(Quat current, Quat target, Vec3& velocity, float smoothTime) {
    Vec3 angles = EulerAngles(current);
    const Vec3 goal = EulerAngles(target);
    for (int axis = 0; axis < 3; ++axis) {
        const float nearestGoal = angles[axis] + DeltaAngle(angles[axis], goal[axis]);
        angles[axis] = SmoothDamp(angles[axis], nearestGoal, velocity[axis], smoothTime, Time::Delta());
    }
    return Euler(angles);
}

bool IsOnScreen(Vec3 position) {
    const Vec3 point = Camera::Main().WorldToViewport(position);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

}  // namespace core
