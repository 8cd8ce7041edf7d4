#pragma once

#include <deque>

#include "engine/base/Math.h"

namespace engine {

/// The one finger on the screen, and the keys that stand in for it. Screen points are in pixels from the bottom left.
/// The game reads the static half; the window, a test or the playtester feeds `Shared<Input>()`.
class Input {
public:
    Input();

    /// The finger is down or a steering key is held: the opposite of standing still.
    static bool IsTouched();
    /// Whether that began or ended with this frame.
    static bool TouchBegan();
    static bool TouchEnded();

    /// The finger alone.
    static bool IsPointerDown();
    static bool PointerPressed();
    static bool PointerReleased();
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();

    /// The steering keys as a stick: x right, y up, of length 0 or 1.
    static Vec2 KeyAxis();
    /// Notches of the mouse wheel in this frame, positive away from the user.
    static float Wheel();
    static Vec2 ScreenSize();

    /// Each takes effect with the next frame. A press and its release never share a frame, so no tap is lost.
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release();
    void SetKeyAxis(Vec2 axis);
    void TurnWheel(float notches);
    void SetScreenSize(Vec2 pixels) { _screenSize = pixels; }

private:
    struct State {
        Vec2 position{0};
        bool down = false;
        Vec2 keys{0};
        float wheel = 0;

        bool IsTouched() const { return down || keys != Vec2(0); }
    };

    void BeginFrame();
    State& LatestState();
    State& QueueState();

    State _now;
    State _before;
    std::deque<State> _pending;  ///< One for each coming frame.
    bool _pressPending = false;  ///< The last of them is a fresh press.
    Vec2 _screenSize{540, 960};
};

}  // namespace engine
