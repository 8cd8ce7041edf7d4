/*
 * Renders the game into an EGL pbuffer, so pictures need neither a window nor a display server.
 * The constructor goes from display to pixel format, surface and context, and creates the renderer
 * only once that context is current. Capture draws first, then reads the pixels back from the
 * surface that Draw left current.
 */
#include "engine/window/OffscreenView.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/render/gl/Renderer.h"

namespace engine {
namespace {

// Call it right after the EGL call it judges, because eglGetError reports on the latest call only.
void Require(bool worked, std::string_view what) {
    if (worked) return;
    throw std::runtime_error(fmt::format("Cannot draw off screen: no {} (EGL error {:#x})", what, eglGetError()));
}

}  // namespace

struct OffscreenView::Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    std::optional<gl::Renderer> renderer;

    ~Context() {
        // The renderer has to go while its own context is current, and another one may have been
        // current last.
        if (renderer) MakeCurrent();
        renderer.reset();
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
    }

    bool MakeCurrent() const { return eglMakeCurrent(display, surface, surface, context); }
};

// If a step throws, `_context` is already built, so its destructor releases what the earlier steps
// made.
OffscreenView::OffscreenView(glm::ivec2 size) : _size(size), _context(std::make_unique<Context>()) {
    auto& [display, surface, context, renderer] = *_context;
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    Require(eglInitialize(display, nullptr, nullptr), "driver");

    // clang-format off
    const EGLint format[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count is checked too.
    Require(eglChooseConfig(display, format, &config, 1, &found) && found > 0, "pixel format");

    const EGLint dimensions[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, dimensions);
    Require(surface != EGL_NO_SURFACE, "surface of that size");

    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    Require(context != EGL_NO_CONTEXT && _context->MakeCurrent(), "OpenGL ES 3");

    renderer.emplace();
    Shared<Input>().SetScreenSize(size);
}

OffscreenView::~OffscreenView() = default;

DrawStats OffscreenView::Draw() {
    _context->MakeCurrent();
    const DrawStats stats = _context->renderer->Draw(_size);
    glFinish();
    if (const GLenum error = glGetError()) throw std::runtime_error(fmt::format("OpenGL error {:#x}", error));
    return stats;
}

Bitmap OffscreenView::Capture() {
    Draw();
    return gl::Renderer::ReadScreen(_size);
}

}  // namespace engine
