/*
 * Turns the command line into settings, builds the game and its window from them and maps the
 * outcome to an exit status. The options write straight into one Settings object during parsing,
 * so parse() must finish before Play() takes its copy. Errors travel as exceptions to main(),
 * which picks the status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/window/Window.h"
#include "platform/Application.h"
#include "scenes/Game.h"

namespace {

// Tells a wrong command line from a failure while playing, which ends with EXIT_FAILURE.
constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

struct Settings {
    scenes::GameOptions game;
    engine::Window::Setup window{.title = "Dusty Spur"};
};

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char rest = 0;
    // The %c catches leftovers: "800x600" fills two fields and passes, "800x600a" fills three and
    // "800x" one. %5d reads at most five characters, too few to overflow an int.
    const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    // isPair comes first because a side that wasn't read holds no usable value.
    if (isPair && std::min(size.x, size.y) >= kSmallestSide && std::max(size.x, size.y) <= kLargestSide) return size;
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
}

void DeclareOptions(CLI::App& commandLine, Settings& settings) {
    scenes::GameOptions& game = settings.game;
    // Runs during parse(), so `settings` must live at least that long.
    const auto setSize = [&settings](const std::string& text) {
        settings.window.size = ParseSize(text);
        settings.window.shrinksToFit = false;
    };
    commandLine.set_version_flag("--version", "Dusty Spur " + platform::Application::BuiltVersion());
    commandLine.add_option("--data-dir", game.desktop.dataFolder, "Where the save is kept")->type_name("DIR");
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    commandLine.add_option("--remote-config", game.desktop.remoteConfig, "Remote values, as JSON")->type_name("FILE");
    commandLine.add_option("--backend", game.backend, "Signs in to the backend that it names")->type_name("FILE");
    commandLine.add_flag("--all-adverts", game.desktop.allAdverts, "Serves every kind of advert, not only videos");
    commandLine.add_flag("--offline", game.desktop.offline, "Plays as if the device had no internet connection");
    commandLine.add_flag("--dev", game.developer, "Shows the debug buttons and panels");
}

void Play(Settings settings) {
    settings.game.seed = std::random_device()();
    // Declared before the window, the game is destroyed after it.
    scenes::Game game(settings.game);
    engine::Window window(settings.window);
    engine::Shared<engine::Audio>().OpenDevice();
    window.Run();
}

int Fail(const std::exception& failure, int status) {
    fmt::print(stderr, "ranch: {}\n", failure.what());
    return status;
}

}  // namespace

// Whatever escapes is a failure to report a failure, which ends the program as well as anything could.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App commandLine("Dusty Spur: lead the animals, carry the goods, build up the ranch.", "ranch");
    try {
        Settings settings;
        DeclareOptions(commandLine, settings);
        commandLine.parse(argc, argv);
        Play(settings);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success derives from CLI::ParseError, so its handler has to stand first, or --help
        // and --version would end as bad usage.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& failure) {
        return Fail(failure, kBadUsage);
    } catch (const std::exception& failure) {
        return Fail(failure, EXIT_FAILURE);
    }
}
