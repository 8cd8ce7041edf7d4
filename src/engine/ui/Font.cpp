/*
 * Turns characters into distance-field bitmaps with FreeType, taking each from the first listed
 * font that has it. `Find` looks a character up once and keeps its file, glyph index and advance.
 * `Advance` answers from that, while `Trace` draws the glyph at three times the field's
 * resolution, measures distances to its edge and condenses them. Advances and areas are handed out
 * as fractions of the font size.
 */
#include "engine/ui/Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <array>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/DistanceField.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// In order of preference: the first must be readable, the rest are fallbacks.
constexpr std::array kFontFiles = {
    "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

constexpr int kFieldSize = 48;  ///< Texels to a font size.
constexpr int kReach = 11;      ///< Texels that the field extends beyond the edge.
constexpr int kOversampling = 3;

/// Averages the distances of an oversampled shape into a field.
Bitmap Condense(const std::vector<float>& distances, int width, int height) {
    Bitmap field(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int i = 0; i < kOversampling * kOversampling; ++i) {
                const int row = y * kOversampling + i / kOversampling;
                sum += distances[(row * width + x) * kOversampling + i % kOversampling];
            }
            // Nine samples are averaged, then turned into texels at three to one, hence 27: a sum
            // of 54 is a mean of 6 samples, or 2 texels.
            const float texels = sum / (kOversampling * kOversampling * kOversampling);
            field.At(x, y) = Pack(kWhite.WithAlpha(Font::LevelAt(texels / kFieldSize)));
        }
    }
    return field;
}

}  // namespace

struct Font::Faces {
    struct Glyph {
        int file;
        FT_UInt index;
        float advance;
    };

    Faces() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start the font library");
    }
    // Also closes the faces opened from the library.
    ~Faces() { FT_Done_FreeType(library); }

    /// None for a file that cannot be read.
    FT_Face Open(int file) {
        if (opened[file]) return *opened[file];
        FT_Face face = nullptr;
        if (FT_New_Face(library, kFontFiles[file], 0, &face) == 0) {
            FT_Set_Pixel_Sizes(face, 0, kFieldSize * kOversampling);
        } else if (file > 0) {
            Log(LogLevel::Warning, fmt::format("Cannot read the font {}", kFontFiles[file]));
        }
        // A failure is kept too, as null, so that a file is tried and logged just once.
        return opened[file].emplace(face);
    }

    Glyph Describe(int file, FT_UInt index) {
        FT_Fixed advance = 0;
        FT_Get_Advance(Open(file), index, FT_LOAD_NO_SCALE, &advance);
        // From font units to font sizes: 1024 at 2048 to the em gives 0.5.
        return {file, index, float(advance) / Open(file)->units_per_EM};
    }

    Glyph Search(char32_t character) {
        for (int file = 0; file < int(kFontFiles.size()); ++file) {
            const FT_UInt index = Open(file) ? FT_Get_Char_Index(Open(file), character) : 0;
            if (index != 0) return Describe(file, index);
        }
        // Glyph 0 stands for a missing character, so one that no font has still gets a shape and
        // an advance.
        return Describe(0, 0);
    }

    const Glyph& Find(char32_t character) {
        const auto known = glyphs.find(character);
        return known != glyphs.end() ? known->second : glyphs.emplace(character, Search(character)).first->second;
    }

    FT_Library library = nullptr;
    std::array<std::optional<FT_Face>, kFontFiles.size()> opened;
    std::unordered_map<char32_t, Glyph> glyphs;
};

Font::Font() : _faces(std::make_unique<Faces>()) {
    if (!_faces->Open(0)) throw std::runtime_error(fmt::format("Cannot read the font {}", kFontFiles[0]));
}

// Defaulted here, where `Faces` is complete, as `unique_ptr` needs.
Font::~Font() = default;

float Font::Advance(char32_t character) {
    return _faces->Find(character).advance;
}

Font::Shape Font::Trace(char32_t character) {
    const Faces::Glyph& glyph = _faces->Find(character);
    FT_Face face = _faces->Open(glyph.file);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& drawn = face->glyph->bitmap;
    // The division rounds down, so one more texel takes the remainder: 50 samples give 16 + 1 + 22
    // = 39 texels.
    const int width = int(drawn.width) / kOversampling + 1 + 2 * kReach;
    const int height = int(drawn.rows) / kOversampling + 1 + 2 * kReach;
    const int stride = width * kOversampling;
    const int margin = kReach * kOversampling;
    std::vector<std::uint8_t> coverage(std::size_t(stride) * height * kOversampling);
    for (int y = 0; y < int(drawn.rows); ++y) {
        std::copy_n(drawn.buffer + y * drawn.pitch, drawn.width, &coverage[(y + margin) * stride + margin]);
    }

    const Vec2 size = Vec2(width, height) / float(kFieldSize);
    // FreeType measures the bitmap's top upwards from the baseline, so the margin is added there
    // but taken off the left.
    const Vec2 topLeft =
        Vec2(face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin) / float(kFieldSize * kOversampling);
    return {Condense(SignedDistances(coverage, stride), width, height),
            {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
}

float Font::LevelAt(float distance) {
    // The edge lies at 0.5. A distance of 11 / 48, which is `kReach` texels, gives 0, and -11 / 48
    // gives 1.
    return 0.5f - distance * kFieldSize / (2 * kReach);
}

}  // namespace engine
