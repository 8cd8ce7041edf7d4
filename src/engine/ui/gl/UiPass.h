#pragma once

#include <functional>

#include "engine/render/gl/Gl.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiBatch.h"

namespace engine::gl {

/// Draws the canvases into whatever target is bound: one call for those among the scenery, one for those on top of it,
/// and one for the screen, plus two for each camera picture shown. It leaves blending and face culling off and depth
/// writing on.
class UiPass {
public:
    /// The latest picture of a camera, premultiplied and bottom row first, or none.
    using PictureOf = std::function<const Texture*(const Camera&)>;

    explicit UiPass(PictureOf pictureOf);

    /// Needs the scenery's depth.
    void DrawWorld(const Camera& camera, DrawStats& stats);
    void DrawScreen(DrawStats& stats);

private:
    struct Placed {
        const Canvas* canvas;
        Mat4 matrix;
        float depth = 0;
    };

    void Build(const std::vector<Placed>& canvases);
    void UploadPatches();
    void Draw(const std::vector<Placed>& canvases, const Mat4& viewProjection, DrawStats& stats);

    PictureOf _pictureOf;
    UiAtlas _atlas;
    UiBatch _batch{_atlas};
    Program _program;
    Geometry _geometry;
    Texture _texture;
};

}  // namespace engine::gl
