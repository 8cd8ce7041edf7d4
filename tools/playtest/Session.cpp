/*
 * Drives a run of the game as a chain of starts and closes that share one frame count, so game
 * time, tallies, sounds and notes carry on across restarts. Start builds a game from the options,
 * Step advances it by one fixed frame and measures it, and Close writes the clock and seed for the
 * next start back into those options. Step needs a started game. Log lines and changes to the save
 * file pass through Note, which prints them under the game time.
 */
#include "playtest/Session.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <chrono>

#include "core/save/SaveFile.h"
#include "engine/window/OffscreenView.h"
#include "platform/Base64.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/WallClock.h"
#include "playtest/ThreadClock.h"

namespace tools {
namespace {

/// Drawing in software is slow, so between pictures only every so many frames are drawn.
constexpr std::size_t kFramesPerDrawing = 1800;

// The cast to unsigned char matters, since isalnum is undefined for negative values. "Barn/Chest
// 2" becomes "Barn-Chest-2".
std::string FileNameOf(std::string subject) {
    std::replace_if(
        subject.begin(), subject.end(), [](unsigned char letter) { return !std::isalnum(letter); }, '-');
    return subject;
}

/// The seconds of play that a save file holds, read apart from the game.
std::string PlayTimeIn(const std::filesystem::path& file) {
    // A failure becomes part of the note rather than ending the run. A member that is absent
    // counts as 0; 12 minutes and 30.5 seconds give "750.500".
    try {
        const std::optional<std::string> text = platform::DecodeBase64(platform::ReadFile(file));
        if (!text) return "unreadable: not Base64";
        double minutes = 0;
        double seconds = 0;
        for (const auto& [name, value] : platform::JsonValue::Parse(*text).Members()) {
            if (name == "playMinutes") minutes = value.AsNumber();
            if (name == "playTimer") seconds = value.AsNumber();
        }
        return fmt::format("{:.3f}", minutes * 60 + seconds);
    } catch (const std::runtime_error& failure) {
        return fmt::format("unreadable: {}", failure.what());
    }
}

}  // namespace

Session::Session(Setup setup) : _setup(std::move(setup)) {
    _options.seed = _setup.seed;
    _options.desktop = {.dataFolder = _setup.dataFolder,
                        .remoteConfig = _setup.remoteConfig,
                        .simulatedStart = platform::DateTime(2025, 3, 1, 12),
                        .browserProgram = "",
                        .allAdverts = _setup.allAdverts};
    if (TakesPictures()) std::filesystem::create_directories(_setup.shotsFolder);
    if (!_setup.soundFile.empty()) {
        _sound = std::make_unique<WaveWriter>(_setup.soundFile.string());
        _cues.open(_setup.soundFile.string() + ".cues");
    }
}

// Defined here, where OffscreenView is complete: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
Session::~Session() = default;

void Session::Start() {
    Close();
    // Before the game is built, so that the note tells what this start finds and not what it
    // writes.
    if (_setup.watchSave) WatchSave("found");
    _game.emplace(_options);
    if (TakesPictures()) _view = std::make_unique<OffscreenView>(_setup.screen);
    if (_sound) Listen();
}

void Session::Listen() {
    Audio& audio = Shared<Audio>();
    audio.SetOutput(std::make_unique<MixdownOutput>([this](std::span<const float> mix) { _sound->Write(mix); }));
    audio.OnStarted.Subscribe(this, &Session::CountStart);
}

void Session::CountStart(const Playback& playback) {
    ClipTally& tally = _clips[playback.clip->name];
    ++tally.starts;
    // The window leaves out a start exactly one second old: with starts at 3.0, 3.5 and 4.0, the
    // last one counts two.
    std::erase_if(tally.lastSecond, [now = Seconds()](double at) { return at <= now - 1; });
    tally.lastSecond.push_back(Seconds());
    tally.mostInASecond = std::max(tally.mostInASecond, int(tally.lastSecond.size()));
    _cues << fmt::format("{:.3f} {} {:.2f} {:.2f}\n", Seconds(), playback.clip->name, playback.volume, playback.pitch);
}

void Session::PrintSounds() const {
    for (const auto& [name, tally] : _clips) {
        fmt::print("sound {:<14} {:6} starts, at most {:3} within a second\n", name, tally.starts, tally.mostInASecond);
    }
}

void Session::Close() {
    if (!_game) return;
    // Read while the game still runs, so that the next start resumes from this time. The next seed
    // is drawn from the present one, so the whole chain follows from the first.
    _options.desktop.simulatedStart = Shared<platform::WallClock>().UtcNow();
    _options.seed = Random(_options.seed).Bits();
    _game->Close();
    // Taken after closing, to include failures during it, and before the reset, after which Errors
    // has only this sum to go by.
    _errors += _game->FailureCount();
    _view.reset();
    _game.reset();
}

void Session::Step() {
    const auto start = ThreadClock::now();
    _game->Step(Hands::kFrame);
    // Stops before the save is watched or a frame drawn, so neither counts towards the frame's
    // time.
    const float milliseconds = std::chrono::duration<float, std::milli>(ThreadClock::now() - start).count();
    ++_frames;
    _tally.Add(milliseconds);
    if (_setup.keepsFrameTimes) _frameTimes.push_back(milliseconds);
    if (_setup.watchSave) WatchSave("wrote");
    if (_view && _frames % kFramesPerDrawing == 0) MeasureDrawing();
}

void Session::Photograph(const std::string& subject) {
    if (!_view || _photographed.Contains(subject)) return;
    _photographed.Add(subject);
    MeasureDrawing();
    _view->Capture().SavePng(_setup.shotsFolder / fmt::format("{:05.0f}-{}.png", Seconds(), FileNameOf(subject)));
}

void Session::Note(std::string_view line) const {
    if (_setup.quiet) return;
    const int seconds = int(Seconds());
    fmt::print("{:3}:{:02}  {}\n", seconds / 60, seconds % 60, line);
    std::fflush(stdout);
}

float Session::FrameTime(float share) const {
    return _tally.Share(share);
}

void Session::FrameTally::Add(float milliseconds) {
    ++count;
    // Clamped at zero because a negative float has no defined conversion to an unsigned type. 16.7
    // ms lands in slot 16700, while 20 ms and above go to the slower list.
    const auto microseconds = std::size_t(std::max(milliseconds, 0.f) * 1000);
    if (microseconds < byMicrosecond.size()) {
        ++byMicrosecond[microseconds];
    } else {
        slower.push_back(milliseconds);
    }
}

float Session::FrameTally::Share(float share) const {
    if (count == 0) return 0;
    // A rank counted from 0, for a share from 0 to 1. With two frames at 100 microseconds and
    // three at 200, a share of 0.5 gives rank 2; the first slot takes off 2, and rank 0 falls in
    // the second, giving 0.2005 ms, the middle of its slot.
    auto rank = std::uint64_t(double(share) * double(count - 1));
    for (std::size_t microseconds = 0; microseconds < byMicrosecond.size(); ++microseconds) {
        if (rank < byMicrosecond[microseconds]) return (float(microseconds) + 0.5f) / 1000;
        rank -= byMicrosecond[microseconds];
    }
    // What is left of the rank indexes the slower frames. They are copied because nth_element
    // reorders them and this method is const.
    std::vector<float> times = slower;
    const auto at = times.begin() + std::ptrdiff_t(rank);
    std::nth_element(times.begin(), at, times.end());
    return *at;
}

void Session::PrintOnce(std::string_view line) {
    if (_logged.Contains(std::string(line))) return;
    _logged.Add(std::string(line));
    Note(fmt::format("log: {}", line));
}

/// Each write replaces the file by another, so a new inode, size or time tells of a write that has ended.
void Session::WatchSave(std::string_view verb) {
    const std::filesystem::path file = _setup.dataFolder / core::SaveFile::kFileName;
    struct stat status {};
    const bool exists = stat(file.c_str(), &status) == 0;
    const std::array<std::int64_t, 3> seen{
        std::int64_t(status.st_ino), std::int64_t(status.st_size),
        std::int64_t(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec};
    // A start is noted even if the file is unchanged; after a step, only a difference from the
    // last look is.
    if (verb != "found" && seen == _saveSeen) return;
    _saveSeen = seen;
    Note(fmt::format("save: {} {}", verb, exists ? PlayTimeIn(file) : "nothing"));
}

void Session::MeasureDrawing() {
    const DrawStats frame = _view->Draw();
    _heaviestFrame.drawCalls = std::max(_heaviestFrame.drawCalls, frame.drawCalls);
    _heaviestFrame.triangles = std::max(_heaviestFrame.triangles, frame.triangles);
}

}  // namespace tools
