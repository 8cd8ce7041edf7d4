#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A flat pane through which another place is seen, such as a doorway into a room that stands elsewhere. It shows the
/// picture of a camera that draws one as large as the screen (`Camera::Setup::screenPicture`), each pixel where it
/// falls on the screen, so that a camera placed to match the main one makes the pane a window onto what it sees. It is
/// drawn in the main view only. While its camera is off it shows `closed`, and nothing is drawn for it meanwhile.
///
/// The pane stands upright in its object's x-y plane, `size` wide and high, from its object's origin upwards.
class PictureWindow final : public Drawable<PictureWindow> {
public:
    struct Setup {
        Handle<const Camera> camera;
        Vec2 size{1, 2};
        Color closed = kBlack;
    };

    explicit PictureWindow(Setup setup) : _setup(std::move(setup)) {}

    /// Its camera, when it is on; otherwise none.
    const Camera* ShownCamera() const;
    Color Closed() const { return _setup.closed; }
    Vec2 Size() const { return _setup.size; }
    /// Where the pane is, as it stands.
    Bounds WorldBounds() const;

private:
    Setup _setup;
};

}  // namespace engine
