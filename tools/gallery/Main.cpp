/*
 * Draws the catalogue's model sheets as PNG files into the folder given on the command line, then
 * writes the sound clips as WAV files into its `sounds` subfolder. One optional filter narrows
 * both by a case-sensitive substring of the name. An exception from either stage ends the run with
 * status 1, and files already written stay on disk.
 */
#include <fmt/format.h>

#include <filesystem>

#include "art/sounds/SoundClips.h"
#include "engine/audio/Mixdown.h"
#include "engine/ui/Font.h"
#include "gallery/Catalogue.h"

namespace {

void WriteSheets(const std::filesystem::path& folder, std::string_view filter) {
    std::filesystem::create_directories(folder);
    engine::Font font;
    for (const auto listSheets : gallery::kCatalogue) {
        for (const gallery::Sheet& sheet : listSheets()) {
            // An empty filter is found at position 0 of every name, so without one nothing is
            // skipped.
            if (sheet.name.find(filter) == std::string::npos) continue;
            const std::filesystem::path file = folder / (sheet.name + ".png");
            gallery::DrawSheet(sheet, font).SavePng(file);
            fmt::print("{}\n", file.string());
        }
    }
}

void WriteSounds(const std::filesystem::path& folder, std::string_view filter) {
    std::filesystem::create_directories(folder / "sounds");
    for (const engine::AudioClipRef& clip : art::sounds::AllClips()) {
        if (clip->name.find(filter) == std::string::npos) continue;
        const std::filesystem::path file = folder / "sounds" / (clip->name + ".wav");
        engine::WaveWriter writer(file.string());
        for (int part = 0; part < clip->parts; ++part) writer.Write(clip->synthesise(part));
        fmt::print("{}\n", file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A leading dash, as in `--help`, prints the usage instead of creating a folder of that name.
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        fmt::print(
            stderr,
            "Usage: ranch-gallery DIR [FILTER]\nWrites the model sheets and the sounds whose names contain FILTER.\n");
        return 2;
    }
    try {
        WriteSheets(argv[1], argc > 2 ? argv[2] : "");
        WriteSounds(argv[1], argc > 2 ? argv[2] : "");
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "ranch-gallery: {}\n", error.what());
        return 1;
    }
}
