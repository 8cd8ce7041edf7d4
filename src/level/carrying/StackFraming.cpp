#include "level/carrying/StackFraming.h"

#include <limits>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "level/carrying/BackpackController.h"

namespace level {
namespace {

/// The share of the screen's height that stays below his feet at the least, so that the ground he stands on shows.
constexpr float kLowestFeet = 0.2f;
/// Canvas units kept between the top of the stack and a piece of the HUD above it.
constexpr float kHudClearance = 16;
/// Metres round the middle of his stack that its goods may reach, turned as he turns and with room for their sway.
constexpr float kColumnReach = 0.7f;
/// Seconds in which the camera covers most of the way to a new framing.
constexpr float kGlideTime = 0.35f;
/// The farthest that the camera pulls back, as a multiple of its usual distance.
constexpr float kFarthest = 2;

/// Keeping a point at a slope k (its height over its depth, as the camera sees it) is a line in the framing:
/// lift × `lift` + distance × `distance` = `result`.
struct Line {
    float lift = 0;
    float distance = 0;
    float result = 0;
};

}  // namespace

void StackFraming::OnCreated() {
    const VirtualCamera& camera = *_setup.camera;
    _aimOffset = camera.AimOffset();
    _followDirection = Normalized(camera.FollowOffset());
    _usual = {.lift = 0, .distance = Length(camera.FollowOffset())};
    _current = _target = _usual;
}

void StackFraming::OnLateFrame() {
    if (!_setup.camera || !_setup.stack) return;
    if (_setup.camera->IsLive()) {
        const BackpackController& stack = *_setup.stack;
        const std::optional<float> top = stack.SeenTop();
        // The far edge of the top item's upper face is the highest point that the camera sees of it.
        const Vec3 column = stack.DownPoint().Position() + Normalized(Flat(-_followDirection)) * kColumnReach;
        _target = top ? Needed(Position(), {column.x, *top, column.z}) : _usual;
    }
    const float share = 1 - std::exp(-Time::Delta() / kGlideTime);
    _current = {.lift = Lerp(_current.lift, _target.lift, share),
                .distance = Lerp(_current.distance, _target.distance, share)};
    Apply();
}

StackFraming::Room StackFraming::RoomOverColumn(Vec3 feet, Vec3 top) const {
    const Camera& camera = Camera::Main();
    const Vec3 side = camera.Object().Rotation() * kRight * kColumnReach;
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const Vec3& point : {feet - side, feet + side, top - side, top + side}) {
        const float x = camera.WorldToScreen(point).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    const float height = camera.PixelSize().y;
    const float clearance = kHudClearance * Canvas::ScaleFactor();
    Room room{.floor = height * kLowestFeet, .ceiling = height - clearance};
    for (const Rect& piece : Shared<UiSystem>().SignFreeAreas()) {
        if (piece.max.x <= left || piece.min.x >= right) continue;
        if (piece.Center().y > height / 2) {
            room.ceiling = std::min(room.ceiling, piece.min.y - clearance);
        } else {
            room.floor = std::max(room.floor, piece.max.y + clearance);
        }
    }
    return room;
}

StackFraming::Framing StackFraming::Needed(Vec3 feet, Vec3 top) const {
    const Camera& camera = Camera::Main();
    const Room room = RoomOverColumn(feet, top);
    // As slopes in the camera's view: the height of a point over its depth.
    const float halfHeight = camera.HalfExtent().y;
    const float pixels = camera.PixelSize().y;
    const float ceiling = (2 * room.ceiling / pixels - 1) * halfHeight;
    const float floor = (2 * room.floor / pixels - 1) * halfHeight;

    // In the camera's axes, from the point it usually aims at. Raising the aim by s and standing d away from it shows a
    // point p at the slope (p.y - s up.y) / (p.z - s up.z + d).
    const Quat unturn = glm::conjugate(LookRotation(-_followDirection));
    const Vec3 aimed = Position() + _aimOffset;
    const Vec3 up = unturn * kUp;
    const auto holding = [&](Vec3 point, float slope) {
        const Vec3 p = unturn * (point - aimed);
        return Line{slope * up.z - up.y, -slope, slope * p.z - p.y};
    };
    const auto slopeOf = [&](Vec3 point, Framing framing) {
        const Vec3 p = unturn * (point - aimed);
        return (p.y - framing.lift * up.y) / (p.z - framing.lift * up.z + framing.distance);
    };

    if (slopeOf(top, _usual) <= ceiling) return _usual;
    const Line topAtCeiling = holding(top, ceiling);
    const Framing raised{.lift = (topAtCeiling.result - topAtCeiling.distance * _usual.distance) / topAtCeiling.lift,
                         .distance = _usual.distance};
    if (slopeOf(feet, raised) >= floor) return raised;

    // Both at their bounds: his feet on the floor and the top of his stack under the ceiling.
    const Line feetOnFloor = holding(feet, floor);
    const float determinant = topAtCeiling.lift * feetOnFloor.distance - topAtCeiling.distance * feetOnFloor.lift;
    if (std::abs(determinant) < 1e-6f) return raised;
    const float lift =
        (topAtCeiling.result * feetOnFloor.distance - topAtCeiling.distance * feetOnFloor.result) / determinant;
    const float distance =
        (topAtCeiling.lift * feetOnFloor.result - topAtCeiling.result * feetOnFloor.lift) / determinant;
    return {.lift = std::max(lift, 0.f),
            .distance = std::clamp(distance, _usual.distance, _usual.distance * kFarthest)};
}

void StackFraming::Apply() {
    VirtualCamera& camera = *_setup.camera;
    camera.SetAimOffset(_aimOffset + kUp * _current.lift);
    camera.SetFollowOffset(_followDirection * _current.distance);
}

}  // namespace level
