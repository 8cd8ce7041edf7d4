#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/model/Model.h"

namespace engine {

/// How a model's surface is spread over a square paint texture: each flat face of the model at rest is a patch of
/// texels at one density, so a stroke is as wide wherever it lands. Everything is in the model's own space.
class PaintLayout {
public:
    struct Corner {
        Vec3 position;
        Vec3 normal;
        Color8 color;
        Vec2 uv;  ///< 0..1 across the texture; v counts its rows.
    };
    /// A rectangle of texels that covers one plane of the model, with a margin of texels round it so that no seam
    /// shows bare where two faces meet.
    struct Patch {
        glm::ivec2 corner{0};  ///< Its first texel in the texture.
        glm::ivec2 size{0};
        Vec3 origin = kZero;  ///< The middle of its first texel.
        Vec3 stepU = kZero;   ///< From one texel to the next along a row, and to the next row.
        Vec3 stepV = kZero;
        Vec3 normal = kUp;
        Bounds bounds;  ///< Of its texels' middles.
    };
    struct Hit {
        Vec3 point;
        Vec3 normal;
        float distance;
    };

    /// Built once for each model and density. Throws when the model has more surface than 1024 x 1024 texels hold.
    static std::shared_ptr<const PaintLayout> Of(const ModelRef& model, float texelsPerUnit);

    int TextureSize() const { return _size; }
    float TexelsPerUnit() const { return _texelsPerUnit; }
    const std::vector<Corner>& Corners() const { return _corners; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Patch>& Patches() const { return _patches; }
    const Bounds& ModelBounds() const { return _bounds; }

    /// Where the middle of a texel lies on the model, and the way its face looks; none for a texel of no patch.
    std::optional<std::pair<Vec3, Vec3>> TexelPlace(int x, int y) const;
    /// The nearest front face that the ray meets.
    std::optional<Hit> Raycast(const Ray& ray) const;

private:
    void Build(const Model& model);

    float _texelsPerUnit = 0;
    int _size = 0;
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
    std::vector<Patch> _patches;
    Bounds _bounds;
};

}  // namespace engine
