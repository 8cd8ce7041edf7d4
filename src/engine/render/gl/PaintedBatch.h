#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Frustum.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/render/gl/ModelShaders.h"

namespace engine::gl {

/// The painted models of one view, one call each. Their vertices are uploaded once for each layout, and a texture
/// only as far as its rows changed. A scene without any costs nothing.
class PaintedBatch {
public:
    void Gather(const Camera& camera, const Frustum& view, Vec3 shadowSlant);
    /// `casters` picks those that cast shadows, for the shadow pass.
    void Draw(ModelShaders& shaders, ModelShaders::Output output, DrawStats& stats, bool casters = false);

private:
    struct Shape {
        std::weak_ptr<const PaintLayout> layout;
        ModelGeometry geometry{GL_STATIC_DRAW};
        int indexCount = 0;
    };
    struct Picture {
        std::weak_ptr<PaintTexture> texture;
        std::optional<gl::Texture> uploaded;
    };

    Shape& ShapeOf(const std::shared_ptr<const PaintLayout>& layout);
    gl::Texture& PictureOf(const std::shared_ptr<PaintTexture>& texture);
    void Tidy();

    std::vector<const PaintableSurface*> _inView;
    std::map<const PaintLayout*, Shape> _shapes;
    std::map<const PaintTexture*, Picture> _pictures;
};

}  // namespace engine::gl
