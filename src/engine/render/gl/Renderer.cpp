/*
 * Turns the scene into one frame. The picture cameras are drawn first, since windows and UI look
 * up the finished textures through `PictureOf`; the main view and the screen's UI follow. For a
 * view, `Gather` fills the shared batches and the passes then read them, so gathering for another
 * camera replaces what was there. The passes also share OpenGL state and the matrices in
 * `_shaders`: solids go first, then what is blended over them, then the models squeezed to the
 * front.
 */
#include "engine/render/gl/Renderer.h"

#include "engine/render/Lighting.h"
#include "engine/render/RenderSettings.h"

namespace engine::gl {
namespace {

using Group = InstanceBatch::Group;
using Kind = StaticScenery::Kind;
using Output = ModelShaders::Output;
using Space = ModelShaders::Space;

constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 2;

/// The share of the depth range that models drawn in front of all else keep to themselves.
constexpr float kInFrontDepth = 0.002f;

// Sets the state that the passes start from. It leaves the stencil test, colour mask and depth
// range alone, so whoever changes those must restore them.
void SetSolidState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

void Clear(const Surface& target, Color color) {
    target.Bind();
    // Clearing obeys the write masks, and the see-through pass can leave depth writes off.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // The target holds colours multiplied by their alpha, which suits the blending used later: (1,
    // 0, 0, 0.5) clears to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

DrawStats Renderer::Draw(glm::ivec2 screenSize) {
    _stats = {};
    _scenery.Update();
    DrawPictures();

    const Surface screen{.size = screenSize};
    const Camera* camera = Camera::FindMain();
    if (camera && camera->IsActiveAndEnabled()) {
        DrawMainView(*camera, screen);
    } else {
        Clear(screen, Shared<Lighting>().background);
    }
    screen.Bind();
    _ui.DrawScreen(_stats);
    return _stats;
}

Bitmap Renderer::ReadScreen(glm::ivec2 screenSize) {
    Bitmap bitmap(screenSize.x, screenSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL delivers the bottom row first, so the rows trade places around the middle. With a
    // height of 5, rows 0 and 4 and rows 1 and 3 swap, and row 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
    for (Color8& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::DrawPictures() {
    _pictures.remove_if([](const Picture& picture) { return !picture.camera; });
    for (const Camera* camera : Shared<DrawList<Camera>>().members) {
        if (!camera->DrawsToPicture()) continue;
        const auto known = std::find_if(_pictures.begin(), _pictures.end(),
                                        [&](const Picture& picture) { return picture.camera == camera; });
        Picture& picture = known != _pictures.end() ? *known : _pictures.emplace_back(camera);
        // No shadow pass follows for a picture: the zero slant keeps shadows out of the culling,
        // and gathering clears the shadow map.
        Gather(*camera, kZero);
        DrawPicture(*camera, picture, camera->PixelSize());
    }
}

void Renderer::DrawMainView(const Camera& camera, const Surface& screen) {
    const RenderSettings& settings = Shared<RenderSettings>();
    // Gathering comes first, because the shadow pass draws from the batches and sets the shadow
    // map that gathering clears.
    Gather(camera, settings.shadows ? Shared<Lighting>().ShadowSlant() : kZero);
    DrawShadows(camera, settings.shadows);

    const float scale = std::clamp(settings.renderScale, kSmallestScale, kLargestScale);
    // A scale of 0.5 turns 1920 by 1080 into 960 by 540. The floor of 1 keeps a tiny screen from
    // giving an empty target.
    const glm::ivec2 size = glm::max(Vec2(screen.size) * scale, Vec2(1));
    if (size == screen.size && !settings.antiAliasing) return DrawView(camera, screen);
    DrawPicture(camera, _mainPicture, size);
    _mainPicture.resolved->Surface().CopyTo(screen);
}

// With antialiasing the view goes to the multisampled target first and is then resolved into one
// of equal size, whose texture can be sampled.
void Renderer::DrawPicture(const Camera& camera, Picture& picture, glm::ivec2 size) {
    const Surface& resolved = RenderTarget::Ensure(picture.resolved, RenderTarget::Kind::Picture, size).Surface();
    if (!Shared<RenderSettings>().antiAliasing) return DrawView(camera, resolved);
    const Surface& samples =
        RenderTarget::Ensure(picture.multisampled, RenderTarget::Kind::Multisampled, size).Surface();
    DrawView(camera, samples);
    samples.CopyTo(resolved);
}

void Renderer::Gather(const Camera& camera, Vec3 shadowSlant) {
    _shaders.shadowMap = nullptr;
    _instances.Begin(Frustum(camera.ViewProjection()), shadowSlant);
    for (const ModelRenderer* model : _scenery.Loose()) {
        if (camera.Sees(model->Object())) _instances.Add(*model);
    }
    for (const Outliner* outliner : Shared<DrawList<Outliner>>().members) {
        for (const ModelRenderer* model : outliner->Object().FindAllInChildren<ModelRenderer>()) {
            if (model->IsActiveAndEnabled() && camera.Sees(model->Object()))
                _instances.AddRim(*model, outliner->Style());
        }
    }
    for (const Silhouette* silhouette : Shared<DrawList<Silhouette>>().members) {
        const ModelRenderer* model = silhouette->Object().Find<ModelRenderer>();
        if (!model || !model->IsActiveAndEnabled() || !camera.Sees(model->Object())) continue;
        _instances.AddSilhouette(*model, silhouette->Style());
        // The owner's models are the ones that hold the silhouette back where they are seen;
        // without an owner, the model itself does.
        const GameObject* owner = silhouette->Style().owner.Get();
        if (!owner) {
            _instances.AddOwn(*model);
            continue;
        }
        for (const ModelRenderer* own : owner->FindAllInChildren<ModelRenderer>()) {
            if (own->IsActiveAndEnabled() && camera.Sees(own->Object())) _instances.AddOwn(*own);
        }
    }
    // The effects are handed the instance batch, so they must come before it is finished.
    _effects.Gather(camera, _instances);
    _instances.Finish();
    _painted.Gather(camera, Frustum(camera.ViewProjection()), shadowSlant);
}

void Renderer::DrawShadows(const Camera& camera, bool ofWhatMoves) {
    const auto drawScenery = [&] {
        _shaders.Use(Space::World, Output::Depth);
        // `SunShadows` has set this matrix by the time it calls back, so culling goes by the
        // shadow map's box and not by the camera's view.
        _scenery.Draw(Kind::Caster, Frustum(_shaders.viewProjection), camera.CullingMask(), _stats);
    };
    const auto drawMoving = [&] {
        DrawInstances(Group::Caster, Output::Depth);
        _painted.Draw(_shaders, Output::Depth, _stats, true);
        _shaders.Use(Space::World, Output::Depth);
        _effects.DrawCords(_stats);
    };
    SetSolidState();
    const int trianglesBefore = _stats.triangles;
    _shadows.Draw(camera, _shaders,
                  {_scenery.ShadowVersion(), drawScenery, ofWhatMoves ? Action(drawMoving) : nullptr});
    // Takes the shadow triangles back out of the main count: 500 before and 800 after give 300
    // here and leave 500.
    _stats.shadowTriangles = std::exchange(_stats.triangles, trianglesBefore) - trianglesBefore;
}

void Renderer::DrawView(const Camera& camera, const Surface& target) {
    // The shadow pass leaves the sun's matrix here, so the camera's must be set before the view is
    // drawn.
    _shaders.viewProjection = camera.ViewProjection();
    _shaders.eye = camera.Position();
    Clear(target, camera.Background().value_or(Shared<Lighting>().background));
    DrawSolids(camera);
    // A picture never shows a window, which could show that very picture.
    if (!camera.DrawsToPicture()) _windows.Draw(camera, target.size, _stats);
    DrawSeeThrough(camera);
    DrawInFront();
    _ui.DrawWorld(camera, _stats);
}

void Renderer::DrawSolids(const Camera& camera) {
    SetSolidState();
    DrawInstances(Group::Caster);
    DrawInstances(Group::Shadowless);
    DrawInstances(Group::Revealing);
    _painted.Draw(_shaders, Output::Color, _stats);

    // A rim is the inside of a swollen copy of its model.
    glCullFace(GL_FRONT);
    DrawInstances(Group::Rim, Output::Rim);
    glCullFace(GL_BACK);

    _shaders.Use(Space::World, Output::Color);
    _effects.DrawCords(_stats);
    const Frustum view(_shaders.viewProjection);
    for (Kind kind : {Kind::Caster, Kind::Shadowless, Kind::Backdrop}) {
        _scenery.Draw(kind, view, camera.CullingMask(), _stats);
    }
}

void Renderer::DrawSeeThrough(const Camera& camera) {
    SetSolidState();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Glass is tested against depth but writes none, so it cannot hide what is drawn behind it
    // later.
    glDepthMask(GL_FALSE);
    _shaders.Use(Space::World, Output::Color);
    _scenery.Draw(Kind::Glass, Frustum(_shaders.viewProjection), camera.CullingMask(), _stats);
    DrawInstances(Group::Glass);

    // Ghosts lay down their depth first, so that only their nearest surface shows and not their insides.
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawInstances(Group::Ghost, Output::Depth);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    // Equal depths pass the test, so just the surface laid down above takes colour.
    DrawInstances(Group::Ghost);

    // Where a silhouetted model or what its owner carries is seen is marked first; elsewhere its silhouette shows
    // wherever its model is behind something, once for each pixel.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // Marks a pixel with 1 only where the depth test passes, that is, where the model is seen.
    // Clearing the target had set the stencil to 0.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -1);  // Laid again over its own depth, a surface must pass for certain.
    DrawInstances(Group::Own, Output::Depth);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    // Passes where something nearer has been drawn. The first fragment also sets the stencil to 1,
    // which turns away later ones at that pixel, so the colour is not blended twice.
    glDepthFunc(GL_GREATER);
    DrawInstances(Group::Hidden, Output::Silhouette);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);

    glDisable(GL_CULL_FACE);
    _effects.DrawShapes(_shaders.viewProjection, _stats);
}

void Renderer::DrawInFront() {
    // Squeezed into the nearest sliver of depth, such models pass in front of all else and still hide their own backs.
    SetSolidState();
    // These depths shrink alike, 0.5 becoming 0.001, so the order among the models holds.
    glDepthRangef(0, kInFrontDepth);
    DrawInstances(Group::InFront);
    glDepthRangef(0, 1);
}

void Renderer::DrawInstances(Group group, Output output) {
    _instances.Draw(group, _shaders, output, _stats);
}

// Gives null for a camera whose picture has not been drawn yet. The pointer lasts only until that
// picture's target is remade or its entry removed.
const Texture* Renderer::PictureOf(const Camera& camera) const {
    for (const Picture& picture : _pictures) {
        if (picture.camera == &camera && picture.resolved) return &picture.resolved->Texture();
    }
    return nullptr;
}

}  // namespace engine::gl
