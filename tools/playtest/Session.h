#pragma once

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/Mixdown.h"
#include "engine/base/Log.h"
#include "engine/render/DrawStats.h"
#include "hands/Hands.h"
#include "scenes/Game.h"

namespace engine {
class OffscreenView;
}

namespace tools {

/// The game on the playtester's phone: started, stepped, closed and started again, and measured all the while.
class Session {
public:
    struct Setup {
        std::filesystem::path dataFolder;
        std::filesystem::path remoteConfig;  ///< Remote values, as the game's own option reads them; empty for none.
        std::uint64_t seed = 1;
        bool allAdverts = false;            ///< Banners, interstitials and app-open adverts as well as videos.
        std::filesystem::path shotsFolder;  ///< Empty draws nothing.
        glm::ivec2 screen{540, 960};        ///< Of the pictures.
        bool quiet = false;                 ///< Prints no timeline.
        /// A WAV file of what the player hears, and beside it a list of when each clip began; empty records nothing.
        std::filesystem::path soundFile;
        bool watchSave = false;        ///< Notes the play time that the save holds at each start and write.
        bool keepsFrameTimes = false;  ///< Each frame's time besides the tally, for a benchmark's short sessions.
    };

    explicit Session(Setup setup);
    ~Session();

    /// Closes the game first if it runs. The wall clock carries on where it was.
    void Start();
    /// As closing the window does, which saves.
    void Close();
    void Step();

    bool TakesPictures() const { return !_setup.shotsFolder.empty(); }
    /// Saves what the player sees, once for each subject.
    void Photograph(const std::string& subject);
    /// Prints a line under the game time.
    void Note(std::string_view line) const;

    /// Game time over all starts.
    double Seconds() const { return double(_frames) * Hands::kFrame; }
    /// Failures caught in callbacks, over all starts.
    int Errors() const { return _errors + (_game ? _game->FailureCount() : 0); }
    /// The milliseconds of processor time within which that share of the frames was simulated.
    float FrameTime(float share) const;
    /// The milliseconds of processor time of each frame, over all starts, if it keeps them.
    const std::vector<float>& FrameTimes() const { return _frameTimes; }
    /// The most of each count in any frame that was drawn.
    const DrawStats& HeaviestFrame() const { return _heaviestFrame; }
    /// Each clip heard, how often, and the most starts of it within one second.
    void PrintSounds() const;

private:
    /// A campaign runs to millions of frames, whose times would take more room than the game: they are counted in
    /// microseconds up to a bound, and only the rare slower ones are kept one by one.
    struct FrameTally {
        static constexpr int kCountedMicroseconds = 20'000;

        void Add(float milliseconds);
        /// The milliseconds within which that share of the frames took, to the microsecond.
        float Share(float share) const;

        std::vector<std::uint32_t> byMicrosecond = std::vector<std::uint32_t>(kCountedMicroseconds);
        std::vector<float> slower;
        std::uint64_t count = 0;
    };

    struct ClipTally {
        int starts = 0;
        int mostInASecond = 0;
        std::vector<double> lastSecond;
    };

    void MeasureDrawing();
    void Listen();
    void CountStart(const Playback& playback);
    void PrintOnce(std::string_view line);
    void WatchSave(std::string_view verb);

    Setup _setup;
    OrderedSet<std::string> _logged;
    LogCapture _log{[this](LogLevel, std::string_view line) { PrintOnce(line); }};
    scenes::GameOptions _options;
    std::optional<scenes::Game> _game;
    std::unique_ptr<OffscreenView> _view;
    OrderedSet<std::string> _photographed;
    std::uint64_t _frames = 0;
    FrameTally _tally;
    std::vector<float> _frameTimes;
    DrawStats _heaviestFrame;
    std::unique_ptr<WaveWriter> _sound;
    std::map<std::string, ClipTally> _clips;
    std::ofstream _cues;
    int _errors = 0;
    std::array<std::int64_t, 3> _saveSeen{};  ///< Its file's inode, size and time of change.
};

}  // namespace tools
