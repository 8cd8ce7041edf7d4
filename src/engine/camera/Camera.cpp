/*
 * Converts points between world, viewport and screen and builds the matrices for drawing. Both
 * rest on the object's pose and `HalfExtent`, so a change to the framing there reaches picking and
 * drawing alike. Cameras that draw to the screen join a shared list when attached, and the last
 * one still alive is the main camera.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/Frustum.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kPortrait = 9.f / 16;
constexpr float kLandscape = 16.f / 9;
/// The share of the portrait view's height that a landscape screen shows.
constexpr float kLandscapeHeight = 0.72f;

struct ScreenCameras {
    std::vector<Handle<Camera>> added;
};

}  // namespace

Camera& Camera::Main() {
    if (Camera* camera = FindMain()) return *camera;
    GameObject& made = Instantiate([](GameObject& object) {
        object.SetName("Main camera");
        object.Add<Camera>();
    });
    return made.Get<Camera>();
}

Camera* Camera::FindMain() {
    std::vector<Handle<Camera>>& added = Shared<ScreenCameras>().added;
    while (!added.empty() && !added.back()) added.pop_back();
    return added.empty() ? nullptr : added.back().Get();
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, since the aspect ratio divides by the height and
    // `ScreenHalfExtent` by the aspect.
    return glm::max(_setup.pictureSize ? Vec2(*_setup.pictureSize) : Input::ScreenSize(), Vec2(1));
}

Vec3 Camera::Projector::ToViewport(Vec3 point) const {
    const Vec3 local = _inverseTurn * (point - _eye);
    // A point level with the eye has no place in the view, and dividing by its depth would fail.
    if (local.z == 0) return kZero;
    // With a half extent of 0.5, a point 1 to the right and 4 ahead lands at 1 / (0.5 * 4) * 0.5 +
    // 0.5 = 0.75.
    return {Vec2(local) / (_halfExtent * local.z) * 0.5f + 0.5f, local.z};
}

Camera::Projector Camera::Projecting() const {
    return {Position(), glm::conjugate(Object().Rotation()), HalfExtent(), PixelSize()};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // The inverse of `ToViewport`: 0.75 becomes 0.5 of the half extent, which is then scaled by
    // the depth.
    return Position() + Object().Rotation() * (Vec3((Vec2(point) * 2.f - 1.f) * HalfExtent(), 1) * point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenToRay(Vec2 point) const {
    return {Position(), Normalized(ScreenToWorld({point, 1}) - Position())};
}

bool Camera::IsInView(const Bounds& bounds) const {
    return Frustum(ViewProjection()).Touches(bounds);
}

Mat4 Camera::View() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Position());
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtent();
    return glm::perspective(2 * std::atan(half.y), half.x / half.y, _setup.nearPlane, _setup.farPlane);
}

void Camera::OnAttached() {
    if (!DrawsToPicture()) Shared<ScreenCameras>().added.emplace_back(this);
}

Vec2 Camera::HalfExtent() const {
    const Vec2 pixels = PixelSize();
    // A `screenPicture` camera has no picture size and comes this way too, which gives it the
    // screen's framing.
    if (!_setup.pictureSize) return ScreenHalfExtent(_setup.fieldOfView, pixels);
    const float height = std::tan(glm::radians(_setup.fieldOfView) / 2);
    return {height * pixels.x / pixels.y, height};
}

Vec2 Camera::ScreenHalfExtent(float fieldOfView, Vec2 pixels) {
    const float aspect = pixels.x / pixels.y;
    float height = std::tan(glm::radians(fieldOfView) / 2);
    // At 9:20 the height grows by 0.5625 / 0.45 = 1.25, which keeps the width of a 9:16 screen.
    // Towards 16:9 it shrinks to 0.72 and stays there for anything wider.
    height *= aspect < kPortrait ? kPortrait / aspect
                                 : Lerp(1.f, kLandscapeHeight, InverseLerp(kPortrait, kLandscape, aspect));
    return {height * aspect, height};
}

}  // namespace engine
