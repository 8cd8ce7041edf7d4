/*
 * Opens an SDL window with an OpenGL ES 3 context and drives the engine from it in real time. Each
 * turn of Run passes the waiting SDL events on to Input or the engine, steps the engine by the
 * time since the previous turn, and then sleeps if a frame rate is asked for. The loop doesn't
 * call Draw, which is subscribed to the engine's drawing phase. `_pixels`, the drawable size, is
 * shared: MeasureScreen refreshes it, Draw renders at it and ScreenPoint scales the mouse to it.
 */
#include "engine/window/Window.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <fmt/format.h>

#include <thread>

#include "engine/input/Input.h"
#include "engine/render/gl/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Of the desktop's free area, leaving room for a title bar.
constexpr float kLargestShare = 0.94f;

void Require(bool worked, std::string_view what) {
    if (!worked) throw std::runtime_error(fmt::format("Cannot open a window: {} ({})", what, SDL_GetError()));
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL otherwise asks an X11 window manager to switch off compositing for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL falls back on a driver whose windows nobody can see.
    const bool isChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!isChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("Cannot open a window: there is no display (DISPLAY is not set)");
    }
    // Under Wayland the X11 driver is tried first, with the native one as the fallback.
    if (!isChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    Require(SDL_Init(SDL_INIT_VIDEO) == 0, "the display does not answer");
}

// A setup of 540x960 on a free area of 1366x728 gives a fit of 728 / 960 = 0.758, and with the
// 0.94 share the window opens at 384x684. If the area can't be read, the requested size stands.
glm::ivec2 OpeningSize(const Window::Setup& setup) {
    SDL_Rect desktop;
    if (!setup.shrinksToFit || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return setup.size;
    const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(setup.size);
    const float fit = std::min(room.x, room.y);
    return fit >= 1 ? setup.size : glm::ivec2(Vec2(setup.size) * fit * kLargestShare);
}

// Opposite keys cancel out, and a diagonal is (1, 1), not normalised.
Vec2 SteeringKeys() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    const auto either = [&](SDL_Scancode letter, SDL_Scancode arrow) { return float(held[letter] || held[arrow]); };
    return {either(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - either(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
            either(SDL_SCANCODE_W, SDL_SCANCODE_UP) - either(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
}

}  // namespace

struct Window::Device {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<gl::Renderer> renderer;

    // The renderer goes first, while its context still exists. The checks cover a constructor that
    // threw half-way.
    ~Device() {
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Window::Window(const Setup& setup) : _device(std::make_unique<Device>()) {
    StartVideo();
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // The hero's silhouette.

    const glm::ivec2 size = OpeningSize(setup);
    _device->window = SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Require(_device->window, "the display refuses it");
    SDL_SetWindowMinimumSize(_device->window, Canvas::kSmallestWindowSide, Canvas::kSmallestWindowSide);
    _device->context = SDL_GL_CreateContext(_device->window);
    Require(_device->context, "OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();

    _device->renderer.emplace();
    MeasureScreen();
    // Subscribed last, because Draw uses the renderer.
    Engine::Current().At(Phase::Drawing).Subscribe(this, &Window::Draw);
}

Window::~Window() = default;

void Window::Run() {
    Engine& engine = Engine::Current();
    Clock::time_point previous = Clock::now();
    for (HandleEvents(); !_isClosed; HandleEvents()) {
        if (engine.IsPaused()) {
            // Given no place to put it, SDL_WaitEvent leaves the event queued for HandleEvents.
            // Resetting `previous` keeps the pause out of the next step's time.
            SDL_WaitEvent(nullptr);
            previous = Clock::now();
            continue;
        }
        const Clock::time_point start = Clock::now();
        engine.Step(std::chrono::duration<float>(start - std::exchange(previous, start)).count());
        GrantWishes(start);
    }
    engine.Quit();
}

void Window::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Window::HandleEvent(const SDL_Event& event) {
    Input& input = Shared<Input>();
    switch (event.type) {
        case SDL_QUIT: return Close();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return input.SetKeyAxis(SteeringKeys());
        case SDL_MOUSEMOTION: return input.Drag(ScreenPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input.TurnWheel(event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(ScreenPoint(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release();
            return;
        default: return;  // The game has no use for the others.
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    Engine& engine = Engine::Current();
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
        case SDL_WINDOWEVENT_MINIMIZED: return engine.SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return engine.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a held button or key may go to another window, which would leave the
            // finger down and the steering stuck.
            Shared<Input>().Release();
            Shared<Input>().SetKeyAxis(Vec2(0));
            return engine.SetFocused(false);
        default: return;
    }
}

void Window::MeasureScreen() {
    SDL_GL_GetDrawableSize(_device->window, &_pixels.x, &_pixels.y);
    _pixels = glm::max(_pixels, 1);
    Shared<Input>().SetScreenSize(_pixels);
}

// SDL counts y down from the top in window units, the game up from the bottom in pixels. In a
// 540x960 window with 1080x1920 pixels, (100, 200) becomes (100, 760) and then (200, 1520).
Vec2 Window::ScreenPoint(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_device->window, &size.x, &size.y);
    return Vec2(x, size.y - y) * Vec2(_pixels) / Vec2(glm::max(size, 1));
}

void Window::Draw() {
    _lastFrame = _device->renderer->Draw(_pixels);
    SDL_GL_SwapWindow(_device->window);
}

void Window::GrantWishes(Clock::time_point frameStart) {
    const Engine::DisplayWishes& wishes = Engine::Current().displayWishes;
    wishes.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (wishes.targetFrameRate <= 0) return;
    // Waking a little early leaves the exact beat to the display, where it keeps one.
    constexpr std::chrono::microseconds kHeadStart(300);
    // Counted from the start of the frame, so work already done shortens the sleep: at 60 frames a
    // second it ends about 16.4 ms after the start, and a frame that took longer doesn't sleep.
    std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / wishes.targetFrameRate) -
                                  kHeadStart);
}

}  // namespace engine
