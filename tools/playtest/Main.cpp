/*
 * Runs the playtest from the command line. The options fill two setups, one for the session and
 * one for the player; Play then runs the game, closes the session and prints the figures as one
 * line of JSON on standard output. Failures go to standard error and into the exit status, where a
 * bad command line is kept apart from a failed run.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "playtest/Playtester.h"

namespace {

using tools::Playtester;
using tools::Session;

// Differs from EXIT_FAILURE so that a calling script can tell wrong options from a failed
// playtest.
constexpr int kBadUsage = 2;

// The options hold references to both setups and write to them during parsing, so the setups must
// outlive the parse.
void DeclareOptions(CLI::App& commandLine, Session::Setup& session, Playtester::Setup& play) {
    const auto setScreen = [&session](const std::vector<int>& sides) { session.screen = {sides.at(0), sides.at(1)}; };
    const auto addLimit = [&](const char* name, auto& value, const char* unit, const char* description) {
        // Zero is refused, which leaves it free to mean that no limit was given, as Play assumes.
        // The empty description keeps the check's own text out of the help.
        commandLine.add_option(name, value, description)->type_name(unit)->check(CLI::PositiveNumber.description(""));
    };
    commandLine.add_option("--data-dir", session.dataFolder, "The save to continue")->type_name("DIR")->required();
    commandLine.add_option("--remote-config", session.remoteConfig, "Remote values, as JSON")->type_name("FILE");
    commandLine.add_option("--seed", session.seed, "The same seed gives the same save")->type_name("N");
    commandLine.add_flag("--all-adverts", session.allAdverts, "Serves every kind of advert, not only videos");
    addLimit("--levels", play.levels, "N", "Stops when so many ranches are finished; 1 if no limit is given");
    addLimit("--minutes", play.minutes, "M", "Stops after so much game time");
    addLimit("--frontier", play.frontierMinutes, "M",
             "Plays the whole campaign, rides on past its last ranch to the Frontier and stops after so much game "
             "time there");
    addLimit("--restart-every", play.restartEvery, "SECONDS", "Closes and starts the game at this interval");
    addLimit("--look-away-every", play.lookAwayEvery, "SECONDS", "Takes the focus away for a moment, which saves");
    commandLine.add_flag("--monkey", play.monkey, "Mixes in random walks, taps and changes of focus");
    commandLine.add_option("--shots", session.shotsFolder, "Saves a PNG of each quest and popup")->type_name("DIR");
    // 720x1280 is split at the x into 720 and 1280. Exactly two values are required, so setScreen
    // can read both, and each must lie from 120 to 8192.
    commandLine.add_option_function<std::vector<int>>("--size", setScreen, "The pictures' size; 540x960 if not given")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(120, 8192).description(""));
    commandLine.add_option("--sound", session.soundFile, "Records what the player hears as a WAV file")
        ->type_name("FILE");
    commandLine.add_flag("--verbose", play.verbose, "Prints every errand");
    commandLine.add_flag("--watch-save", session.watchSave,
                         "Prints the play time in the save at each start and whenever the file is replaced");
}

void PrintFigures(const Session& session, const Playtester& playtester, std::chrono::duration<double> wallTime) {
    // Linux reports ru_maxrss in kilobytes, so 262144 is printed as 256.0 megabytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Opens the JSON object and leaves it open; the doubled brace prints a single one. The last
    // print closes it, so further figures must go in between and begin with a comma.
    fmt::print(R"({{"levels_finished":{},"frontier_seconds":{:.1f},"game_seconds":{:.1f},"wall_seconds":{:.1f},)"
               R"("errors":{},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"peak_rss_mb":{:.1f})",
               playtester.LevelsFinished(), playtester.FrontierSeconds(), session.Seconds(), wallTime.count(),
               session.Errors(), session.FrameTime(0.5f), session.FrameTime(0.99f), double(usage.ru_maxrss) / 1024);
    // These two keys are missing from the output when no pictures are taken, so a reader must
    // treat them as optional.
    if (session.TakesPictures()) {
        const engine::DrawStats& frame = session.HeaviestFrame();
        fmt::print(R"(,"max_draw_calls":{},"max_triangles":{})", frame.drawCalls, frame.triangles);
    }
    fmt::print("}}\n");
}

// Hands the status back, so that a handler can report and return in one statement.
int Fail(const std::exception& failure, int status) {
    fmt::print(stderr, "ranch-playtest: {}\n", failure.what());
    return status;
}

int Play(const Session::Setup& sessionSetup, Playtester::Setup play) {
    const auto start = std::chrono::steady_clock::now();
    // Only a run without any limit gets this one; with --minutes alone the levels stay at 0.
    if (play.levels == 0 && play.minutes == 0 && play.frontierMinutes == 0) play.levels = 1;
    play.seed = sessionSetup.seed;

    // Stands outside the try block: if the session cannot start, main reports it and no figures
    // are printed.
    Session session(sessionSetup);
    Playtester playtester(session, play);
    int status = EXIT_SUCCESS;
    // A failure in the middle of play is kept as a status and does not leave the function, so the
    // session is still closed and the figures still come out.
    try {
        playtester.Play();
    } catch (const std::exception& failure) {
        status = Fail(failure, EXIT_FAILURE);
    }
    session.Close();
    // The clock is read after Close, so the wall time includes the closing.
    PrintFigures(session, playtester, std::chrono::steady_clock::now() - start);
    if (!sessionSetup.soundFile.empty()) session.PrintSounds();
    // Errors counted by the session fail the run even when the play itself came to its end.
    return session.Errors() > 0 ? EXIT_FAILURE : status;
}

}  // namespace

// Whatever escapes is a failure to report a failure, which ends the program as well as anything could.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App commandLine("Plays Dusty Spur by touch, without a window and as fast as it can.", "ranch-playtest");
    try {
        Session::Setup session;
        Playtester::Setup play;
        DeclareOptions(commandLine, session, play);
        commandLine.parse(argc, argv);
        return Play(session, play);
    } catch (const CLI::Success& help) {
        // CLI11 reports a request for help as an exception. Success derives from ParseError, so it
        // has to be caught first, or help would count as bad usage.
        return commandLine.exit(help);
    } catch (const CLI::ParseError& failure) {
        return Fail(failure, kBadUsage);
    } catch (const std::exception& failure) {
        return Fail(failure, EXIT_FAILURE);
    }
}
