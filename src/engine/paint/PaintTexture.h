#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// The picture that is painted onto a model: a square of texels kept in memory, so that painting needs no window.
/// Where a texel's alpha is 0 the model shows its own colour; paint covers it as far as the alpha says. The renderer
/// uploads only the rows that changed since it last looked.
class PaintTexture {
public:
    explicit PaintTexture(int size);

    int Size() const { return _size; }
    Color8 At(int x, int y) const { return _texels[Index(x, y)]; }
    void Set(int x, int y, Color8 texel);
    /// Bare again: the model's own colours everywhere.
    void Clear();
    bool IsBlank() const;

    /// Changes with every change of a texel.
    std::uint64_t Version() const { return _version; }
    /// The rows that changed since the last call, first and last, and forgets them; none when nothing did.
    std::optional<glm::ivec2> TakeChangedRows();
    const std::vector<Color8>& Texels() const { return _texels; }

    /// The whole picture as a PNG file's bytes.
    std::string Encode() const;
    /// Takes the picture from such bytes. Anything else, a picture of another size included, leaves it as it was and
    /// returns false.
    bool Decode(std::string_view bytes);

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * _size + x; }
    void Changed(int firstRow, int lastRow);

    int _size;
    std::vector<Color8> _texels;
    std::uint64_t _version = 0;
    glm::ivec2 _changed{1, 0};  ///< First and last row not yet uploaded; empty while the first is above the last.
};

}  // namespace engine
