/*
 * Runs the game frame by frame: `Step` advances the clock, then alternates the phases' subscribers
 * with the world's component calls, and ends with destruction and scene changes. The engine
 * registers itself in `running`, through which `Time`, `Rng` and the shared store reach it. Shared
 * instances are listed twice, by slot for lookup and in the order they were stored for
 * destruction.
 */
#include "engine/scene/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Suspension.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A longer hitch slows the game down instead of making it leap.
constexpr float kLongestFrame = 1.f / 3;
// Must stay above zero, or the loop in `RunFixedSteps` would never use up its time.
constexpr float kShortestFixedStep = 0.001f;
constexpr float kDeltaSmoothing = 0.2f;

Engine* running = nullptr;

}  // namespace

Engine::Engine(std::uint64_t seed) : _world(std::make_unique<engine::World>()), _random(seed) {
    // The world is constructed before this point, so its constructor cannot rely on `Current`
    // finding this engine. When this throws, the destructor does not run and the engine already
    // running stays registered.
    if (running) throw std::logic_error("An engine is already running");
    running = this;
    KeepLargeBlocksApart();
    Shared<Scenes>();
}

Engine::~Engine() {
    // Comes first, while phases and shared instances still exist for components to use as they go.
    // `running` is cleared last for the same reason: destructors may still call `Current`.
    _world->DestroyEverything();
    for (Event<>& phase : _phases) phase.Clear();
    while (!_owned.empty()) {
        const Owned latest = _owned.back();
        // Removed before it is destroyed, so anything its destructor stores lands at the end of
        // the list and is destroyed by a later turn of the loop.
        _owned.pop_back();
        latest.destroy(latest.instance);
        // A slot stored to twice owns both instances but points to the later one, so it is cleared
        // only if it points to the one just destroyed.
        if (_sharedBySlot[latest.slot] == latest.instance) _sharedBySlot[latest.slot] = nullptr;
    }
    running = nullptr;
}

Engine& Engine::Current() {
    if (!running) throw std::logic_error("No engine is running");
    return *running;
}

bool Engine::IsRunning() {
    return running != nullptr;
}

void Engine::Step(float seconds) {
    Suspension& suspension = Shared<Suspension>();
    suspension.realDelta = seconds;
    // While suspended, the frame still counts and every phase still runs, but both clocks stand
    // still; the real time remains in `realDelta`.
    AdvanceClock(suspension.isActive ? 0 : seconds);
    for (Phase phase : {Phase::Input, Phase::Pointer, Phase::Tasks}) Run(phase);
    // Repeated before each group of component calls, so that components which went live in the
    // meantime get `OnFirstFrame` before their first regular call.
    _world->RunFirstFrames();
    RunFixedSteps();
    _world->RunFirstFrames();
    _world->RunFrame();
    for (Phase phase : {Phase::Tweens, Phase::Routines, Phase::Agents, Phase::Animators}) Run(phase);
    _world->RunFirstFrames();
    _world->RunLateFrame();
    for (Phase phase :
         {Phase::LateTweens, Phase::Cameras, Phase::Posing, Phase::Layout, Phase::Drawing, Phase::EndOfFrame})
        Run(phase);
    _world->RunDestruction();
    Shared<Scenes>().Flush();
    // Play frees as much as it takes, and the pieces add up over an hour.
    if ((_sinceMemoryReturned += seconds) >= kMemoryReturnSeconds) {
        _sinceMemoryReturned = 0;
        ReturnFreeMemory();
    }
}

void Engine::SetFocused(bool focused) {
    // Repeated news is dropped. The new value is in place before anyone is told, and components
    // hear it before the event's subscribers.
    if (std::exchange(_focused, focused) == focused) return;
    _world->AnnounceFocus(focused);
    Guarded([&] { OnFocusChanged.Invoke(focused); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    _world->AnnouncePause(paused);
    Guarded([&] { OnPauseChanged.Invoke(paused); });
}

void Engine::Quit() {
    // The game runs on in a window without focus, so it has to hear of the loss again in order to save.
    _focused = true;
    SetFocused(false);
    Guarded([&] { OnQuit.Invoke(); });
}

void Engine::ReportFailure(std::string_view line) {
    ++_failures;
    Log(LogLevel::Error, line);
}

void Engine::AdvanceClock(float seconds) {
    ++_clock.frame;
    _clock.unscaledDelta = seconds;
    // Only game time is capped: a frame of 1 second moves `unscaledNow` by 1 but `now` by a third
    // at normal scale.
    _clock.delta = std::min(seconds, kLongestFrame) * _clock.Scale();
    _clock.unscaledNow += seconds;
    _clock.now += _clock.delta;
    _clock.unstepped += _clock.delta;
    if (_clock.delta > 0) {
        // The first moving frame is taken whole; later ones count for a fifth, so 0.016 followed
        // by a frame of 0.036 gives 0.02. Frames in which game time stands still leave the value
        // alone.
        _clock.smoothDelta = Lerp(_clock.smoothDelta, _clock.delta, _clock.smoothDelta > 0 ? kDeltaSmoothing : 1);
    }
}

void Engine::RunFixedSteps() {
    const float frameDelta = _clock.delta;
    // Time too short for a whole step is carried over: a frame of 0.05 with steps of 0.02 runs two
    // and leaves 0.01 for the next frame.
    while (_clock.unstepped >= _clock.fixedStep) {
        _clock.unstepped -= _clock.fixedStep;
        // Makes `Time::Delta` return the step's length in fixed-step and physics code; the frame's
        // own delta is put back after the loop.
        _clock.delta = _clock.fixedStep;
        _world->RunFixedStep();
        Run(Phase::Physics);
    }
    _clock.delta = frameDelta;
}

void Engine::Run(Phase phase) {
    // An exception that leaves the event ends this phase only, and the frame goes on with the
    // next.
    Guarded([&] { At(phase).Invoke(); });
}

Random& Rng() {
    return Engine::Current().Rng();
}

void ReportCallbackFailure(const std::exception& failure) {
    Engine::Current().ReportFailure(std::string("Exception in callback: ") + failure.what());
}

float Time::Delta() {
    return Engine::Current()._clock.delta;
}

float Time::UnscaledDelta() {
    return Engine::Current()._clock.unscaledDelta;
}

float Time::SmoothDelta() {
    return Engine::Current()._clock.smoothDelta;
}

double Time::Now() {
    return Engine::Current()._clock.now;
}

double Time::UnscaledNow() {
    return Engine::Current()._clock.unscaledNow;
}

std::int64_t Time::Frame() {
    return Engine::Current()._clock.frame;
}

float Time::Scale() {
    return Engine::Current()._clock.Scale();
}

Hold Time::HoldPause() {
    // While a hold is in force `Scale` is 0, so game time stops from the next `AdvanceClock`,
    // while unscaled time runs on.
    return Engine::Current()._clock.pauses.Take();
}

bool Time::IsPaused() {
    return Engine::Current()._clock.pauses.IsHeld();
}

float Time::DebugFactor() {
    return Engine::Current()._clock.debugFactor;
}

void Time::SetDebugFactor(float factor) {
    // Negative factors become 0, so game time can stop but not run backwards.
    Engine::Current()._clock.debugFactor = std::max(factor, 0.f);
}

float Time::FixedStep() {
    return Engine::Current()._clock.fixedStep;
}

void Time::SetFixedStep(float seconds) {
    Engine::Current()._clock.fixedStep = std::max(seconds, kShortestFixedStep);
}

std::size_t detail::NewSharedSlot() {
    // Numbers are handed out once per process and outlive any engine, while each engine has its
    // own table of instances.
    static std::size_t slots = 0;
    return slots++;
}

void* detail::FindShared(std::size_t slot) {
    const std::vector<void*>& bySlot = Engine::Current()._sharedBySlot;
    // The slot may have been numbered without this engine having stored anything that far up, so
    // it can lie beyond the table.
    return slot < bySlot.size() ? bySlot[slot] : nullptr;
}

void* detail::StoreShared(std::size_t slot, void* instance, void (*destroy)(void*)) {
    Engine& engine = Engine::Current();
    // Slots skipped by the growth are filled with null, which `FindShared` returns as not stored.
    if (slot >= engine._sharedBySlot.size()) engine._sharedBySlot.resize(slot + 1);
    engine._owned.push_back({slot, instance, destroy});
    return engine._sharedBySlot[slot] = instance;
}

void detail::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("Nobody has provided the " + TypeName(type));
}

}  // namespace engine
