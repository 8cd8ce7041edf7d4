#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A picture in memory: sRGB with straight alpha, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color8> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kClear)
        : width(width), height(height), pixels(std::size_t(width) * height, Pack(fill)) {}

    Color8& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Color8 At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
