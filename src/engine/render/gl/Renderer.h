#pragma once

#include <list>

#include "engine/base/Bitmap.h"
#include "engine/render/gl/EffectBatch.h"
#include "engine/render/gl/PaintedBatch.h"
#include "engine/render/gl/StaticScenery.h"
#include "engine/render/gl/SunShadows.h"
#include "engine/render/gl/WindowPanes.h"
#include "engine/ui/gl/UiPass.h"

namespace engine::gl {

/// Draws the running game in the current OpenGL context: each picture camera, then the sun's shadows, the main camera's
/// view with the picture windows in it, and the screen's UI. It only reads the simulation.
class Renderer {
public:
    /// Draws to the context's own screen, which needs a depth buffer.
    DrawStats Draw(glm::ivec2 screenSize);
    /// What was drawn last; to be called before the screen is presented.
    static Bitmap ReadScreen(glm::ivec2 screenSize);

private:
    struct Picture {
        Handle<const Camera> camera;
        std::optional<RenderTarget> multisampled;
        std::optional<RenderTarget> resolved;
    };

    void DrawPictures();
    void DrawMainView(const Camera& camera, const Surface& screen);
    void DrawPicture(const Camera& camera, Picture& picture, glm::ivec2 size);
    void Gather(const Camera& camera, Vec3 shadowSlant);
    void DrawShadows(const Camera& camera, bool ofWhatMoves);
    void DrawView(const Camera& camera, const Surface& target);
    void DrawSolids(const Camera& camera);
    void DrawSeeThrough(const Camera& camera);
    void DrawInFront();
    void DrawInstances(InstanceBatch::Group group, ModelShaders::Output output = ModelShaders::Output::Color);
    const Texture* PictureOf(const Camera& camera) const;

    ModelShaders _shaders;
    StaticScenery _scenery;
    InstanceBatch _instances;
    EffectBatch _effects;
    PaintedBatch _painted;
    SunShadows _shadows;
    UiPass _ui{[this](const Camera& camera) { return PictureOf(camera); }};
    WindowPanes _windows{[this](const Camera& camera) { return PictureOf(camera); }};
    Picture _mainPicture;
    std::list<Picture> _pictures;
    DrawStats _stats;
};

}  // namespace engine::gl
