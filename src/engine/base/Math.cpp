/*
 * Supplies interpolation, rotation and box arithmetic on top of GLM. Angles in plain numbers are
 * in degrees and become radians only inside. The rotation code reads a matrix's columns as right,
 * up and forward, and `EulerAngles` undoes the order in which `Euler` combines its turns.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;

float Wrapped(float degrees) {
    const float wrapped = degrees - std::floor(degrees / 360) * 360;
    // A tiny negative angle such as -1e-6 rounds to 360 itself, which must become 0 to stay within
    // [0, 360).
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. The ends may also run downwards: from 10 to 0, the value 7
    // gives 0.3.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = Distance(from, to);
    // With a negative step, which moves away from `to`, a gap of zero would pass the first test
    // and then divide by zero.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

// The exact solution of a critically damped spring, so two half steps land where one whole step
// does, but for rounding. `velocity` carries the motion from call to call, so each smoothed value
// needs its own.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

float DeltaAngle(float from, float to) {
    const float turn = Wrapped(to - from);
    // From 10 to 350 the turn of 340 becomes -20; a half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

float Length(Vec3 vector) {
    return glm::length(vector);
}

float Distance(Vec3 a, Vec3 b) {
    return glm::length(a - b);
}

float DistanceXZ(Vec3 a, Vec3 b) {
    return glm::length(Flat(a - b));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : kZero;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost turn applies first: roll, then pitch, then yaw.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 forward = axes[2];
    const float level = glm::length(Flat(forward));
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, axes[1].y)};
    // Facing straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {Wrapped(degrees.x), Wrapped(degrees.y), Wrapped(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` runs along `forward` here and gives no sideways direction, so an axis well away from
    // `forward` takes its place.
    if (right == kZero) right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? kForward : kUp, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return t <= 0 ? from : t >= 1 ? to : glm::normalize(glm::slerp(from, to, t));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way, so the angle is 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here for any step from 0 up, before the division by `angle`.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Contains(Vec3 point) const {
    return Overlaps({point, point});
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch overlap, so `Contains` accepts points on the faces.
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    // The full extent along each axis; absolute values keep the sides from cancelling. A unit
    // square turned by 45 degrees needs 0.707 + 0.707 = 1.414.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
    return Around(Vec3(matrix * Vec4(Center(), 1)), reach);
}

void Bounds::Include(Vec3 point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

}  // namespace engine
