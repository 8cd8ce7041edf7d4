#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/DrawStats.h"
#include "engine/scene/Handle.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

/// The game on a desktop: a resizable window in which the mouse is the finger and WASD or the arrows steer. Minimising
/// it pauses the application. Make it after the engine and end it first.
class Window final : public Tracked {
public:
    struct Setup {
        std::string title;
        glm::ivec2 size{540, 960};
        bool shrinksToFit = true;  ///< Opens smaller, in the same proportions, on a desktop too small for it.
    };

    /// Throws, with one line that says why, when there is no display or it cannot draw.
    explicit Window(const Setup& setup);
    ~Window() override;

    /// Steps and draws the running engine in real time until the window is closed or the process is asked to end,
    /// and then has the engine quit.
    void Run();
    /// Makes `Run` return after this frame.
    void Close() { _isClosed = true; }

    const DrawStats& LastFrame() const { return _lastFrame; }

private:
    using Clock = std::chrono::steady_clock;
    struct Device;

    void HandleEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void MeasureScreen();
    /// From the window's coordinates to the game's screen points.
    Vec2 ScreenPoint(int x, int y) const;
    void Draw();
    void GrantWishes(Clock::time_point frameStart);

    std::unique_ptr<Device> _device;
    glm::ivec2 _pixels{1};
    DrawStats _lastFrame;
    bool _isClosed = false;
};

}  // namespace engine
