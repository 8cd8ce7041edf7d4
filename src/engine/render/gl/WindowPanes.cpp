/*
 * Draws each picture window in view as a quad showing another camera's picture, or a flat closed
 * colour when there is none. The shaders and the quad are built on the first draw that finds a
 * window and are kept in `_pass`. `Draw` sets the uniforms common to all windows once, and the
 * loop sets those that differ before each quad.
 */
#include "engine/render/gl/WindowPanes.h"

#include "engine/camera/Frustum.h"

namespace engine::gl {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
uniform mat4 model;

void main() {
    gl_Position = viewProjection * model * vec4(position, 1.0);
})";

// The picture was drawn from a camera placed to match the view, so each pixel takes the texel at its own place.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 viewport;
uniform vec4 closed;
uniform int open;
out vec4 result;

void main() {
    result = open == 1 ? vec4(texture(picture, gl_FragCoord.xy / viewport).rgb, 1.0) : closed;
})";

constexpr int kPictureUnit = 0;

}  // namespace

WindowPanes::Pass::Pass()
    : program(kVertexShader, kFragmentShader), quad(sizeof(Vec3), {{3, GL_FLOAT, 0}}, GL_STATIC_DRAW) {
    // The object's origin is the middle of the bottom edge: with a size of 2 by 3, the pane spans
    // x from -1 to 1 and y from 0 to 3.
    const Vec3 corners[] = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 1, 0}, {-0.5f, 1, 0}};
    const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    quad.SetVertices(corners, 4);
    quad.SetIndices(indices);
}

void WindowPanes::Draw(const Camera& camera, glm::ivec2 size, DrawStats& stats) {
    const std::vector<PictureWindow*>& windows = Shared<DrawList<PictureWindow>>().members;
    if (windows.empty()) return;
    const Frustum view(camera.ViewProjection());
    if (!_pass) _pass.emplace();
    const Program& program = _pass->program;
    program.Use();
    program.Set("viewProjection", camera.ViewProjection());
    program.Set("viewport", Vec2(size));
    program.Set("picture", kPictureUnit);
    glDisable(GL_CULL_FACE);  // Seen from either side.
    for (const PictureWindow* window : windows) {
        if (!camera.Sees(window->Object()) || !view.Touches(window->WorldBounds())) continue;
        const Camera* shown = window->ShownCamera();
        const Texture* picture = shown ? _pictureOf(*shown) : nullptr;
        if (picture) picture->Bind(kPictureUnit);
        const Color closed = window->Closed();
        // A window with no shown camera and one whose camera has no picture both count as closed.
        // The shader then takes the flat colour, so whatever is still bound to the unit does not
        // matter.
        program.Set("open", picture ? 1 : 0);
        program.Set("closed", Vec4(closed.r, closed.g, closed.b, 1));
        // The scale is applied first, so width and height follow the object's own axes however it
        // is turned.
        program.Set("model", glm::scale(window->Object().WorldMatrix(), Vec3(window->Size(), 1)));
        _pass->quad.Draw(stats, 0, 6);
    }
}

}  // namespace engine::gl
