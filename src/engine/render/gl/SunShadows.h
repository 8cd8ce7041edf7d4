#pragma once

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/render/gl/ModelShaders.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine::gl {

/// The sun's shadow map. It lies flat on the ground under the view and records, for each spot, the height of what
/// shades it. It moves in whole texels and only when the view is about to leave it, so shadows never shimmer and the
/// scenery's share of them is drawn once in a while instead of every frame.
class SunShadows {
public:
    struct Casters {
        int sceneryVersion;
        std::function<void()> drawScenery;
        std::function<void()> drawMoving;  ///< Empty leaves the scenery's shadows alone on the map.
    };

    /// Draws the map, and leaves `shaders` set to read it.
    void Draw(const Camera& camera, ModelShaders& shaders, const Casters& casters);

private:
    /// What the scenery's shadows were drawn for.
    struct Basis {
        Mat4 projection{0};
        int version = 0;
        LayerMask layers = 0;
        int resolution = 0;

        bool operator==(const Basis&) const = default;
    };

    /// From the world to the ground under the sun: x across and y along the heading, z the height.
    Mat4 ToGround() const;
    void Cover(const Camera& camera, int resolution);

    float _heading = 0;
    Vec2 _center{0};
    Vec2 _size{0};
    Basis _basis;
    std::optional<RenderTarget> _scenery;
    std::optional<RenderTarget> _all;
};

}  // namespace engine::gl
