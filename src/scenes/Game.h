#pragma once

#include <cstdint>
#include <filesystem>

#include "core/Game.h"
#include "platform/desktop/Desktop.h"

namespace scenes {

struct GameOptions {
    platform::DesktopOptions desktop;
    std::filesystem::path contentFolder;  ///< Empty for the one beside the program.
    std::filesystem::path backend;        ///< The backend's settings; empty keeps the social layer off.
    std::uint64_t seed = 0;
    bool developer = false;  ///< Shows the debug buttons and panels.
};

/// The whole game from start to close, as the window, the tests and the playtester all run it: they differ only in who
/// feeds `Input`, who draws, and how fast `Step` is called. Prefabs read the options as `Shared<GameOptions>()`.
class Game {
public:
    /// Throws, with one line for the player and before the save is touched, when the content or the options are broken.
    explicit Game(const GameOptions& options);

    /// Runs one frame; the first opens the splash scene. Throws a `ContentError` for a ranch that cannot be assembled.
    void Step(float seconds) { _engine.Step(seconds); }
    /// Ends as closing the window does, which saves. A game destroyed without this has, in effect, been killed.
    void Close() { _engine.Quit(); }

    /// Failures caught in callbacks so far.
    int FailureCount() const { return _engine.FailureCount(); }

private:
    Engine _engine;
};

}  // namespace scenes
