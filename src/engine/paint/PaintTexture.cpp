/*
 * Every change to the texels ends in `Changed`, which raises the version and widens the span of
 * rows waiting for upload; `TakeChangedRows` hands that span over and empties it. It therefore
 * serves a single reader, while the version can be compared by several.
 */
#include "engine/paint/PaintTexture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {

PaintTexture::PaintTexture(int size) : _size(size), _texels(std::size_t(size) * size) {}

void PaintTexture::Set(int x, int y, Color8 texel) {
    Color8& held = _texels.at(Index(x, y));
    // Laying the same paint again neither raises the version nor causes an upload.
    if (held == texel) return;
    held = texel;
    Changed(y, y);
}

void PaintTexture::Clear() {
    if (IsBlank()) return;
    std::fill(_texels.begin(), _texels.end(), Color8{});
    Changed(0, _size - 1);
}

bool PaintTexture::IsBlank() const {
    return std::all_of(_texels.begin(), _texels.end(), [](Color8 texel) { return texel.a == 0; });
}

std::optional<glm::ivec2> PaintTexture::TakeChangedRows() {
    if (_changed.x > _changed.y) return std::nullopt;
    // (1, 0) is the empty span, with its first row above its last.
    return std::exchange(_changed, glm::ivec2(1, 0));
}

std::string PaintTexture::Encode() const {
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
    };
    constexpr int kChannels = sizeof(Color8);
    stbi_write_png_to_func(append, &bytes, _size, _size, kChannels, _texels.data(), _size * kChannels);
    return bytes;
}

bool PaintTexture::Decode(std::string_view bytes) {
    constexpr int kChannels = sizeof(Color8);
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height,
                              &channels, kChannels),
        stbi_image_free);
    // Checked before anything is copied, so a failure leaves picture and version alone. The
    // pointer frees the pixels on either way out.
    if (!pixels || width != _size || height != _size) return false;
    std::copy_n(reinterpret_cast<const Color8*>(pixels.get()), _texels.size(), _texels.begin());
    Changed(0, _size - 1);
    return true;
}

// Keeps one span rather than a list: changes in rows 3 and 9 give 3 to 9, with the untouched rows
// between them.
void PaintTexture::Changed(int firstRow, int lastRow) {
    ++_version;
    if (_changed.x > _changed.y) {
        _changed = {firstRow, lastRow};
    } else {
        _changed = {std::min(_changed.x, firstRow), std::max(_changed.y, lastRow)};
    }
}

}  // namespace engine
