// What the game costs on a fully built ranch: a frame of simulation, the same with ten times the animals and goods,
// writing the save, starting, changing ranches, the memory that stays after many changes, and what drawing asks of
// the graphics driver. Run `build/ranch-bench --help` for Google Benchmark's options; docs/performance.md tells how
// the figures are read.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>

#include "bench/BusyRanch.h"
#include "core/currencies/Currencies.h"
#include "core/save/SaveFile.h"
#include "engine/audio/Limiter.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/window/OffscreenView.h"
#include "level/flow/LevelLoader.h"
#include "level/player/PlayerRefSO.h"
#include "meta/dioramas/DioramasRoot.h"
#include "meta/paint/PaintManager.h"
#include "platform/Base64.h"
#include "playtest/ThreadClock.h"
#include "scenes/ranch/Ranch.h"

namespace {

using namespace engine;
using bench::BusyRanch;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kTexas = 0;
constexpr int kArizona = 1;
constexpr int kOklahoma = 2;
constexpr int kNevada = 3;
constexpr int kCalifornia = 4;
constexpr const char* kRanchNames[] = {"texas", "arizona", "oklahoma", "nevada", "california"};

constexpr int kMeasuredFrames = 3600;  ///< A minute of play.
constexpr float kPlayedMinutes = 5;
constexpr float kWarmUp = 5;
constexpr int kLevelChanges = 51;  ///< At least fifty, and a whole number of rounds of the three ranches.

/// Every benchmark shares the saves, which take a while to make.
BusyRanch& Ranches() {
    static BusyRanch ranches({.levels = {kTexas, kArizona, kOklahoma}});
    return ranches;
}

/// One ranch alone in its save, for the scaling, whose copies of animals would otherwise go to the other ranches too.
BusyRanch& Alone(int level) {
    static std::map<int, std::unique_ptr<BusyRanch>> ranches;
    std::unique_ptr<BusyRanch>& ranch = ranches[level];
    if (!ranch) ranch = std::make_unique<BusyRanch>(BusyRanch::Setup{.levels = {level}});
    return *ranch;
}

double Share(std::vector<double> times, double share) {
    const auto rank = times.begin() + std::ptrdiff_t(share * double(times.size() - 1));
    std::nth_element(times.begin(), rank, times.end());
    return *rank;
}

double Mean(const std::vector<double>& times) {
    double sum = 0;
    for (double time : times) sum += time;
    return sum / double(times.size());
}

/// Milliseconds of processor time of each of a minute's frames.
std::vector<double> TimeFrames(BusyRanch& ranch) {
    std::vector<double> times;
    times.reserve(kMeasuredFrames);
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        const auto start = tools::ThreadClock::now();
        ranch.Step();
        times.push_back(Milliseconds(tools::ThreadClock::now() - start).count());
    }
    return times;
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

level::LevelLoader& Loader() {
    return *Shared<level::LevelLoaderRefSO>().Instance();
}

/// Leaves the ranch for another and returns the milliseconds of work until it can be played.
double ChangeLevel(BusyRanch& ranch, int level) {
    const auto start = Clock::now();
    core::SaveFile::Instance().level = level;
    Loader().LoadNextScene();
    bench::WaitForRanch(ranch.Hands());
    return Milliseconds(Clock::now() - start).count();
}

/// A frame of simulation while the playtester plays: the time is the mean, the counters the median and the 99th
/// percentile of five minutes' frames, starting the game included.
void Frame(benchmark::State& state) {
    BusyRanch& ranch = Alone(int(state.range(0)));
    std::vector<double> times;
    for (auto _ : state) {
        const std::vector<float> frames = ranch.PlayTested(kPlayedMinutes);
        times.assign(frames.begin(), frames.end());
        state.SetIterationTime(Mean(times) / 1000);
    }
    state.counters["p50_ms"] = Share(times, 0.5);
    state.counters["p99_ms"] = Share(times, 0.99);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["frames"] = double(times.size());
    ranch.Play();
    state.counters["animals"] = BusyRanch::Animals();
    state.counters["piled"] = BusyRanch::PiledItems();
    ranch.Close();
    state.SetLabel(kRanchNames[state.range(0)]);
}
BENCHMARK(Frame)->DenseRange(kTexas, kCalifornia)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A minute of painting mode on the busy Nevada, the finger going round and round over the signboard.
void Painting(benchmark::State& state) {
    BusyRanch& ranch = Alone(kNevada);
    ranch.Play();
    GameObject& plate = Shared<Scenes>().ActiveRoot().Child("painting");
    ranch.Hands().WalkTo([&] { return plate.Position(); }, 0.3f, 60);
    const auto painting = [] {
        const Handle<meta::PaintManager> manager = Shared<meta::PaintManagerRefSO>().Instance();
        return manager && manager->IsPainting();
    };
    if (!ranch.Hands().WaitUntil(painting, 10)) {
        state.SkipWithError("painting mode did not begin");
        return ranch.Close();
    }
    ranch.Wait(1.5f);
    Input& input = Shared<Input>();
    const Vec2 middle = Input::ScreenSize() * Vec2(0.5f, 0.45f);
    input.Press(middle);
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (int frame = 0; frame < kMeasuredFrames; ++frame) {
            const float turn = float(frame) / 40;
            input.Drag(middle + Vec2(std::cos(turn), std::sin(turn * 1.3f)) * Input::ScreenSize() * 0.25f);
            const auto start = tools::ThreadClock::now();
            ranch.Step();
            times.push_back(Milliseconds(tools::ThreadClock::now() - start).count());
        }
        state.SetIterationTime(Mean(times) / 1000);
    }
    input.Release();
    state.counters["p50_ms"] = Share(times, 0.5);
    state.counters["p99_ms"] = Share(times, 0.99);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    ranch.Close();
}
BENCHMARK(Painting)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The same ranch with ten times the animals and the piled goods: `ratio` is the mean frame's, 10x over 1x.
void Scaling(benchmark::State& state) {
    BusyRanch& ranch = Alone(int(state.range(0)));
    double single = 0;
    double tenfold = 0;
    for (auto _ : state) {
        for (int scale : {1, 10}) {
            ranch.Play(scale);
            ranch.Wait(kWarmUp);
            const std::vector<double> times = TimeFrames(ranch);
            const std::string suffix = fmt::format("_{}x", scale);
            state.counters["animals" + suffix] = BusyRanch::Animals();
            state.counters["piled" + suffix] = BusyRanch::PiledItems();
            state.counters["p50_ms" + suffix] = Share(times, 0.5);
            state.counters["p99_ms" + suffix] = Share(times, 0.99);
            (scale == 1 ? single : tenfold) = Mean(times);
            ranch.Close();
        }
        state.SetIterationTime(tenfold / 1000);
    }
    state.counters["mean_ms_1x"] = single;
    state.counters["mean_ms_10x"] = tenfold;
    state.counters["ratio"] = tenfold / single;
    state.SetLabel(kRanchNames[state.range(0)]);
}
BENCHMARK(Scaling)->DenseRange(kTexas, kCalifornia)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The text that a save writes: the indented JSON of every ranch, in Base64.
void SaveText(benchmark::State& state) {
    BusyRanch& ranch = Ranches();
    ranch.Play();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = platform::EncodeBase64(core::SaveFile::Instance().ToIndentedJson());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = double(bytes);
    ranch.Close();
}
BENCHMARK(SaveText)->Unit(benchmark::kMillisecond);

/// From nothing to the first frame in which the saved ranch can be played, splash and loading screens included.
void StartUp(benchmark::State& state) {
    BusyRanch& ranch = Ranches();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::Folder folder;
        std::filesystem::copy(ranch.SavedFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        state.ResumeTiming();
        std::optional<scenes::Game> game(std::in_place, ranch.OptionsFor(folder.Path()));
        frames = 0;
        tools::Hands hands([&] {
            game->Step(tools::Hands::kFrame);
            ++frames;
        });
        bench::WaitForRanch(hands);
        state.PauseTiming();
        game->Close();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(StartUp)->Iterations(5)->Unit(benchmark::kMillisecond);

/// From leaving Arizona or Oklahoma to the first frame in which the other can be played.
void LevelChange(benchmark::State& state) {
    BusyRanch& ranch = Ranches();
    ranch.Play();
    std::vector<double> times;
    int level = kOklahoma;
    for (auto _ : state) {
        level = level == kOklahoma ? kArizona : kOklahoma;
        times.push_back(ChangeLevel(ranch, level));
        state.SetIterationTime(times.back() / 1000);
    }
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    ranch.Close();
}
BENCHMARK(LevelChange)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The memory in use after the first round of the three ranches and again fifty-one changes later, on the same ranch:
/// each ranch holds a different amount while it is played.
void LevelChangeMemory(benchmark::State& state) {
    BusyRanch& ranch = Ranches();
    ranch.Play();
    constexpr int kRound = 3;
    for (auto _ : state) {
        double afterRound = 0;
        for (int change = 1; change <= kRound + kLevelChanges; ++change) {
            ChangeLevel(ranch, change % 3);
            ranch.Wait(1);
            if (change == kRound) afterRound = ResidentMegabytes();
        }
        state.counters["rss_mb_after_3"] = afterRound;
        state.counters["rss_mb_51_later"] = ResidentMegabytes();
        state.SetLabel(kRanchNames[(kRound + kLevelChanges) % 3]);
    }
    ranch.Close();
}
BENCHMARK(LevelChangeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// What one frame asks of the graphics driver, at the most over every walking point of the ranch and three screens.
/// Each view is drawn afresh, so the baked shadows of the scenery are drawn and counted too.
void Drawing(benchmark::State& state) {
    BusyRanch& ranch = Alone(int(state.range(0)));
    ranch.Play();
    const glm::ivec2 size{state.range(1), state.range(2)};
    engine::DrawStats most;
    for (auto _ : state) {
        for (const Handle<GameObject>& point : Shared<Scenes>().Find<scenes::RanchSurvey>()->walkPoints) {
            if (!point) continue;
            Shared<level::PlayerRefSO>().Object()->Get<NavAgent>().Warp(point->Position());
            ranch.Wait(1.5f);
            engine::OffscreenView view(size);
            ranch.Step();
            const engine::DrawStats frame = view.Draw();
            most.drawCalls = std::max(most.drawCalls, frame.drawCalls);
            most.triangles = std::max(most.triangles, frame.triangles);
            most.shadowTriangles = std::max(most.shadowTriangles, frame.shadowTriangles);
        }
    }
    state.counters["max_draw_calls"] = most.drawCalls;
    state.counters["max_triangles"] = most.triangles;
    state.counters["max_shadow_triangles"] = most.shadowTriangles;
    state.SetLabel(fmt::format("{} {}x{}", kRanchNames[state.range(0)], size.x, size.y));
    ranch.Close();
}
void ScreensOfEveryRanch(benchmark::internal::Benchmark* benchmark) {
    for (int level : {kTexas, kArizona, kOklahoma, kNevada, kCalifornia}) {
        for (const auto& [width, height] : {std::pair(540, 960), std::pair(1080, 2400), std::pair(1280, 720)}) {
            benchmark->Args({level, width, height});
        }
    }
}
BENCHMARK(Drawing)->Apply(ScreensOfEveryRanch)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The diorama screen open on the busy Arizona, W x H: a minute of frames while Build is held and the badges fly
/// (processor time of the game's thread), one drawn frame in the midst of the flights, and the resident memory before
/// the screen opens, while it is open and once it is closed again.
void DioramaView(benchmark::State& state) {
    BusyRanch& ranch = Alone(kArizona);
    ranch.Play();
    const glm::ivec2 size{state.range(0), state.range(1)};
    engine::OffscreenView view(size);
    ranch.Wait(1);
    const Handle<meta::DioramasRoot> root = Shared<meta::DioramasRootRefSO>().Instance();
    if (!root) {
        state.SkipWithError("no diorama house");
        return ranch.Close();
    }
    view.Draw();  // The ranch as it is seen before, so that what the screen adds is told apart from the first drawing.
    const double closedMegabytes = ResidentMegabytes();
    Shared<core::SheriffBadgesSO>().SetValue(1000);
    root->Show();
    ranch.Wait(1.5f);
    Input& input = Shared<Input>();
    bool holding = false;
    std::vector<double> times;
    engine::DrawStats drawn;
    double openMegabytes = 0;
    for (auto _ : state) {
        // Each diorama in turn, built whole while Build is held, and then on to the next.
        for (int frame = 0; frame < kMeasuredFrames; ++frame) {
            Button& build = root->Parts().buildButton->GetButton();
            if (build.Object().IsActive() != holding) {
                holding = !holding;
                holding ? input.Press(build.ScreenPoint()) : input.Release();
            }
            if (root->Holder().IsCurrentDioramaFinished() && root->BadgesInFlight() == 0) root->OnRightArrowPressed();
            const auto start = tools::ThreadClock::now();
            ranch.Step();
            times.push_back(Milliseconds(tools::ThreadClock::now() - start).count());
            if (frame == kMeasuredFrames / 2) openMegabytes = ResidentMegabytes();
            if (root->BadgesInFlight() > 2 && drawn.drawCalls == 0) drawn = view.Draw();
        }
        state.SetIterationTime(Mean(times) / 1000);
    }
    if (holding) input.Release();
    root->OnClosePressed();
    ranch.Wait(1);
    view.Draw();
    state.counters["rss_mb_closed_again"] = ResidentMegabytes();
    state.counters["p50_ms"] = Share(times, 0.5);
    state.counters["p99_ms"] = Share(times, 0.99);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["draw_calls"] = drawn.drawCalls;
    state.counters["triangles"] = drawn.triangles;
    state.counters["shadow_triangles"] = drawn.shadowTriangles;
    state.counters["rss_mb_closed"] = closedMegabytes;
    state.counters["rss_mb_open"] = openMegabytes;
    state.counters["dioramas_built"] = core::SaveFile::Instance().dioramaSaveData.OpenedDioramas;
    state.SetLabel(fmt::format("arizona {}x{}", size.x, size.y));
    ranch.Close();
}
BENCHMARK(DioramaView)
    ->Args({540, 960})
    ->Args({1080, 2400})
    ->Args({1280, 720})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The mix's last stage, over a second of sound in the frames that a game at 60 frames a second hands it: half of it
/// quiet, half so loud that it is turned down all the while. Time is what a second of sound costs.
void SoundLimiter(benchmark::State& state) {
    Samples mix(kSampleRate);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        mix[i] = (i < mix.size() / 2 ? 0.4f : 1.6f) * std::sin(float(i) * 0.09f) * std::sin(float(i) * 0.0031f);
    }
    constexpr std::size_t kFrameSamples = kSampleRate / 60;
    engine::Limiter limiter;
    Samples frame(kFrameSamples);
    for (auto _ : state) {
        for (std::size_t at = 0; at + kFrameSamples <= mix.size(); at += kFrameSamples) {
            std::copy_n(mix.begin() + std::ptrdiff_t(at), kFrameSamples, frame.begin());
            limiter.Process(frame);
            benchmark::DoNotOptimize(frame.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(mix.size()));
}
BENCHMARK(SoundLimiter)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
