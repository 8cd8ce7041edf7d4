/*
 * Turns objects late in the frame, either to the camera's own heading or towards its position with
 * one axis held.
 */
#include "level/visuals/Orientation.h"

#include "engine/camera/Camera.h"

namespace level {

void LookAtCamera::OnLateFrame() {
    if (const Camera* camera = Camera::FindMain()) Object().SetRotation(LookRotation(camera->Object().Forward()));
}

void LookAtCameraProjected::OnLateFrame() {
    const Camera* camera = Camera::FindMain();
    if (!camera) return;
    const Vec3 axis = Normalized(_setup.project);
    const Vec3 toCamera = camera->Position() - Position();
    // Removing the part along the axis leaves a direction square to it: about (0, 1, 0), an offset
    // of (3, 4, 0) gives (1, 0, 0).
    const Vec3 forward = Normalized(toCamera - axis * glm::dot(toCamera, axis));
    if (forward == kZero) return;

    const Quat target = LookRotation(forward, axis == kZero ? kUp : axis) * Euler(_setup.plus);
    const float step = _setup.rotationSpeed * Time::Delta();
    Object().SetRotation(_setup.rotationSpeed == 0 ? target : RotateTowards(Object().Rotation(), target, step));
}

}  // namespace level
