/*
 * Draws canvases with OpenGL, those in the world through a camera and those of the screen in
 * pixels. Both ways end in Draw, which builds one batch, brings the atlas texture up to date and
 * issues a draw call for each run whose texture is available. The order of the canvases decides
 * what covers what, because nothing drawn here writes depth. World canvases are therefore culled
 * and sorted first, and split into those hidden by scenery and those on top of it.
 */
#include "engine/ui/gl/UiPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::gl {
namespace {

// The colour is multiplied by its alpha here to match the blend function in Draw, which adds the
// source unscaled. Flat outputs are taken from one vertex of a triangle instead of being blended
// across it.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
uniform mat4 viewProjection;
out vec2 vUv;
flat out vec4 vColor;
flat out float vEdge;

void main() {
    vUv = uv;
    vColor = vec4(color.rgb * color.a, color.a);
    vEdge = edge;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// The bias towards the finer mipmap keeps small and slanted pictures crisp.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
flat in float vEdge;
out vec4 result;

void main() {
    vec4 texel = texture(picture, vUv, -0.6);
    float slope = length(vec2(dFdx(texel.a), dFdy(texel.a)));
    float cover = clamp((texel.a - vEdge) / max(slope * 1.1, 0.001) + 0.5, 0.0, 1.0);
    result = vColor * (vEdge > 0.0 ? vec4(cover) : texel);
    if (vEdge < 0.0) result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.55, 0.15))), 0.85);
})";

/// Widgets may stick out of their canvas, so culling allows this many canvas units around it.
constexpr float kOverhang = 250;

bool IsInView(const Canvas& canvas, const Mat4& matrix, const Camera& camera) {
    // A negative inset grows the rectangle: a canvas 100 units wide is tested as 600.
    const Rect area = canvas.Area().Inset(Insets::All(-kOverhang));
    return camera.IsInView(Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(matrix));
}

}  // namespace

// The attributes are listed in the order of the vertex shader's locations 0 to 3. A change to
// UiVertex has to be matched both here and there.
UiPass::UiPass(PictureOf pictureOf)
    : _pictureOf(std::move(pictureOf)),
      _program(kVertexShader, kFragmentShader),
      _geometry(sizeof(UiVertex), {{3, GL_FLOAT, offsetof(UiVertex, position)},
                                   {2, GL_FLOAT, offsetof(UiVertex, uv)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color)},
                                   {1, GL_FLOAT, offsetof(UiVertex, edge)}}),
      _texture(glm::ivec2(UiAtlas::kSize), GL_RGBA8, GL_LINEAR_MIPMAP_NEAREST, UiAtlas::kLevels) {}

void UiPass::DrawWorld(const Camera& camera, DrawStats& stats) {
    std::vector<Placed> amongScenery;
    std::vector<Placed> onTop;
    for (const Canvas* canvas : Shared<UiSystem>().WorldCanvases()) {
        if (!camera.Sees(canvas->Object()) || canvas->Object().WorldScale().x == 0) continue;
        const Mat4 matrix = canvas->DrawMatrix(camera);
        if (!IsInView(*canvas, matrix, camera)) continue;
        // Measured along the camera's view direction, not as the straight distance to it.
        const float depth = glm::dot(canvas->Position() - camera.Position(), camera.Object().Forward());
        (canvas->IsOnTop() ? onTop : amongScenery).push_back({canvas, matrix, depth});
    }
    for (std::vector<Placed>* canvases : {&amongScenery, &onTop}) {
        std::stable_sort(canvases->begin(), canvases->end(), [](const Placed& a, const Placed& b) {
            // The order decides first, then the farther canvas is drawn earlier: depths 12 and 5
            // compare as -12 and -5, so the nearer one ends up on top.
            return std::pair(a.canvas->Order(), -a.depth) < std::pair(b.canvas->Order(), -b.depth);
        });
    }

    // Signs stand behind the hero: where the scene marked his body, seen or as a silhouette, they leave him showing.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the canvases slightly towards the viewer in depth, so one lying flat on a surface does
    // not flicker against it.
    glPolygonOffset(-1, -4);
    Draw(amongScenery, camera.ViewProjection(), stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);
    Draw(onTop, camera.ViewProjection(), stats);
    glDisable(GL_STENCIL_TEST);
}

void UiPass::DrawScreen(DrawStats& stats) {
    std::vector<Placed> canvases;
    for (const Canvas* canvas : Shared<UiSystem>().ScreenCanvases()) canvases.push_back({canvas, canvas->DrawMatrix()});
    const Vec2 size = Input::ScreenSize();
    glDisable(GL_DEPTH_TEST);
    // One unit is one pixel, with the origin at the bottom left, as positions on screen canvases
    // are.
    Draw(canvases, glm::ortho(0.0f, size.x, 0.0f, size.y), stats);
}

void UiPass::Build(const std::vector<Placed>& canvases) {
    _batch.Clear();
    for (const Placed& placed : canvases) _batch.AddCanvas(*placed.canvas, placed.matrix);
}

void UiPass::UploadPatches() {
    // glTexSubImage2D writes to the bound texture, so the atlas has to be bound before the patches
    // are taken.
    _texture.Bind(0);
    for (const UiAtlas::Patch& patch : _atlas.TakePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, patch.level, patch.x, patch.y, patch.pixels.width, patch.pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.pixels.pixels.data());
    }
}

void UiPass::Draw(const std::vector<Placed>& canvases, const Mat4& viewProjection, DrawStats& stats) {
    Build(canvases);
    // Building can fill the atlas. Clearing it makes the texture coordinates already written
    // worthless, so the whole batch is built again, once.
    if (_atlas.IsFull()) {
        _atlas.Clear();
        Build(canvases);
    }
    if (_batch.Runs().empty()) return;
    // Follows the build, which may have put new pictures into the atlas that the draw calls below
    // sample.
    UploadPatches();
    _geometry.SetVertices(_batch.Vertices().data(), _batch.Vertices().size());
    _geometry.SetIndices(_batch.Indices());

    _program.Use();
    _program.Set("viewProjection", viewProjection);
    // Mirrored or turned canvases may show their back, so both sides are drawn.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UiBatch::Run& run : _batch.Runs()) {
        const Texture* texture = run.camera ? _pictureOf(*run.camera) : &_texture;
        // A camera without a picture yet leaves its run out; the others are still drawn.
        if (!texture) continue;
        texture->Bind(0);
        _geometry.Draw(stats, run.firstIndex, run.indexCount);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
