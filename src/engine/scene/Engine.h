#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Event.h"
#include "engine/scene/Hold.h"
#include "engine/scene/Shared.h"

namespace engine {

class World;

/// The moments of a frame at which systems run, in order. Components are called between them: first-frame calls after
/// `Tasks`, fixed steps before each `Physics`, per-frame calls before `Tweens`, late calls before `LateTweens`, and
/// destruction and scene loads after `EndOfFrame`.
enum class Phase {
    Input,
    Pointer,  ///< The UI hands the touch to buttons and the joystick.
    Tasks,
    Physics,  ///< Once for each fixed step: none or several times a frame.
    Tweens,
    Routines,
    Agents,
    Animators,
    LateTweens,
    Cameras,
    Posing,  ///< Animators pose what the camera has turned to.
    Layout,  ///< The UI and whatever else follows the camera settles.
    Drawing,
    EndOfFrame,
    Count
};

/// One running game: its scenes, clocks, randomness and everything `Shared`. It needs no window; whoever owns it
/// decides how long each frame is. One engine exists at a time.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when no engine is running.
    static Engine& Current();
    static bool IsRunning();

    /// Runs one frame that took `seconds` of real time.
    void Step(float seconds);
    /// Where a system joins the frame, usually from its constructor.
    Event<>& At(Phase phase) { return _phases[std::size_t(phase)]; }

    /// The window's news, passed on to every active component and to the events below.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// Loses focus, then announces the end. The owner destroys the engine afterwards.
    void Quit();
    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused; }

    Event<bool> OnFocusChanged;
    Event<bool> OnPauseChanged;
    Event<> OnQuit;

    /// What the game asks of whoever shows it.
    struct DisplayWishes {
        int targetFrameRate = 60;
        bool keepScreenAwake = false;
    } displayWishes;

    /// Logs and counts an exception that was caught so that the frame could go on.
    void ReportFailure(std::string_view line);
    int FailureCount() const { return _failures; }

    Random& Rng() { return _random; }
    engine::World& World() { return *_world; }

private:
    friend class Time;
    friend void* detail::FindShared(std::size_t);
    friend void* detail::StoreShared(std::size_t, void*, void (*)(void*));

    struct Clock {
        double now = 0;
        double unscaledNow = 0;
        double unstepped = 0;  ///< Scaled time that fixed steps have yet to cover.
        float delta = 0;
        float unscaledDelta = 0;
        float smoothDelta = 0;
        float debugFactor = 1;
        Holds pauses;
        float fixedStep = 0.02f;
        std::int64_t frame = 0;

        float Scale() const { return pauses.IsHeld() ? 0 : debugFactor; }
    };
    struct Owned {
        std::size_t slot;
        void* instance;
        void (*destroy)(void*);
    };

    void AdvanceClock(float seconds);
    void RunFixedSteps();
    void Run(Phase phase);

    std::array<Event<>, std::size_t(Phase::Count)> _phases;
    std::unique_ptr<engine::World> _world;
    std::vector<void*> _sharedBySlot;
    std::vector<Owned> _owned;
    Random _random;
    Clock _clock;
    int _failures = 0;
    bool _focused = true;
    static constexpr float kMemoryReturnSeconds = 60;
    float _sinceMemoryReturned = 0;
    bool _paused = false;
};

/// The game's random stream.
Random& Rng();

void ReportCallbackFailure(const std::exception& failure);

/// Runs game code on the engine's behalf: what it throws is logged and counted, and the frame goes on.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportCallbackFailure(failure);
    }
}

}  // namespace engine
