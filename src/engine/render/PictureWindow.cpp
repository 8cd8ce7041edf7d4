/*
 * Works out which camera's picture a pane can show at the moment, and the box that the pane fills
 * in the world.
 */
#include "engine/render/PictureWindow.h"

namespace engine {

const Camera* PictureWindow::ShownCamera() const {
    const Camera* camera = _setup.camera.Get();
    return camera && camera->IsActiveAndEnabled() && camera->DrawsToPicture() ? camera : nullptr;
}

Bounds PictureWindow::WorldBounds() const {
    const float half = _setup.size.x / 2;
    return Bounds{Vec3(-half, 0, 0), Vec3(half, _setup.size.y, 0)}.Transformed(Object().WorldMatrix());
}

}  // namespace engine
