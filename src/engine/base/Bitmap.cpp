/*
 * Hands the pixels to stb_image_write as rows without padding and turns its zero result into an
 * exception.
 */
#include "engine/base/Bitmap.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

void Bitmap::SavePng(const std::filesystem::path& file) const {
    constexpr int kChannels = sizeof(Color8);
    if (!stbi_write_png(file.c_str(), width, height, kChannels, pixels.data(), width * kChannels)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace engine
