#pragma once

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/render/PictureWindow.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Draws the picture windows that the main view sees, one call each; a scene without any costs nothing.
class WindowPanes {
public:
    /// The latest picture of a camera, or none.
    using PictureOf = std::function<const Texture*(const Camera&)>;

    explicit WindowPanes(PictureOf pictureOf) : _pictureOf(std::move(pictureOf)) {}

    /// Into a target of `size` pixels whose depths the view's solids have laid down.
    void Draw(const Camera& camera, glm::ivec2 size, DrawStats& stats);

private:
    struct Pass {
        Pass();
        Program program;
        Geometry quad;
    };

    PictureOf _pictureOf;
    std::optional<Pass> _pass;
};

}  // namespace engine::gl
