/*
 * Two chained springs turn the walker's speed into a lean: each late frame the lower one chases a
 * lean against the movement, and the upper one chases the lower. `Sway` only reads them, to place
 * and tilt an item by its height.
 */
#include "level/carrying/SoftbodySetter.h"

#include "level/carrying/BackpackController.h"

namespace level {
namespace {

constexpr float kLeanPerSpeed = 0.045f;
constexpr float kFastestSpeed = 7;
constexpr float kLowerStiffness = 110;
constexpr float kUpperStiffness = 55;
constexpr float kDamping = 8;
/// The column curves over this height and runs on straight above it.
constexpr float kBendHeight = 4;
constexpr float kLongestStep = 1.f / 30;
constexpr float kSlopeStep = 0.1f;

/// The share of a gap that critically damped smoothing closes in one frame, when it trails by so many frames.
float CatchUp(float frames) {
    float velocity = 0;
    return SmoothDamp(0, 1, velocity, frames, 1);
}

}  // namespace

void SoftbodySetter::Init() {
    _lower = _upper = {};
    // Without this, the distance moved meanwhile would count as speed in the next frame.
    _lastPosition = Position();
}

void SoftbodySetter::Sway(BackpackItem& item, const BackPackSettingsSO& settings) const {
    GameObject& object = item.Object();
    const float height = object.LocalPosition().y;
    const Vec3 offset = OffsetAt(height);
    // The column's direction here, from two points on it 0.1 apart in height.
    const Vec3 along = Normalized(OffsetAt(height + kSlopeStep) - offset + kUp * kSlopeStep);
    const Quat tilted = Quat(kUp, along) * Object().Rotation() * Euler(item.CustomRot());
    object.SetRotation(Slerp(object.Rotation(), tilted, CatchUp(settings.rotateSmoothTime)));

    // Only the model shifts; the object keeps its place, from which the height is read.
    GameObject& model = item.Child();
    model.SetPosition(Lerp(model.Position(), object.Position() + offset, CatchUp(settings.smoothTime)));
}

void SoftbodySetter::Spring::Follow(Vec3 target, float stiffness, float seconds) {
    velocity += ((target - lean) * stiffness - velocity * kDamping) * seconds;
    lean += velocity * seconds;
}

void SoftbodySetter::OnLateFrame() {
    // A paused frame would divide by zero below.
    if (Time::Delta() <= 0) return;
    const Vec3 velocity = Flat(Position() - _lastPosition) / Time::Delta();
    _lastPosition = Position();
    // A long frame is cut short for the springs, since one large step would fling them past their
    // targets.
    const float seconds = std::min(Time::Delta(), kLongestStep);
    // Speed counts up to 7, so the target lean is at most 7 × 0.045 = 0.315 per unit of height.
    _lower.Follow(-MoveTowards(kZero, velocity, kFastestSpeed) * kLeanPerSpeed, kLowerStiffness, seconds);
    _upper.Follow(_lower.lean, kUpperStiffness, seconds);
}

Vec3 SoftbodySetter::OffsetAt(float height) const {
    const float bend = Clamp01(height / kBendHeight);
    // At height 2 the bend is 0.5, which gives the mean of both leans times 1; at height 4 it is
    // the upper lean times 4.
    return Lerp(_lower.lean, _upper.lean, bend) * (height * bend);
}

}  // namespace level
