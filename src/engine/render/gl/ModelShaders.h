#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/model/Model.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

struct ModelVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normal;
    Color8 color;
    /// Which model of the pool and which of its parts; unused for vertices that are already in the world.
    std::uint16_t model = 0;
    std::uint16_t part = 0;

    static ModelVertex From(const Vertex& vertex);
};

struct ModelMesh {
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
};

class ModelGeometry : public Geometry {
public:
    explicit ModelGeometry(GLenum usage);

    void Set(const ModelMesh& mesh);
};

/// A material as arithmetic: a vertex's colour is multiplied by `factor` and `addend` is added.
struct Recoloring {
    Vec4 factor;  ///< w: the opacity.
    Vec4 addend;  ///< w: how far light and shadow are ignored.

    explicit Recoloring(const Material& material);
};

/// What a model that reveals itself adds to its material: x is the height it is built up to, y the seam's width; then
/// the colour that covers the rest, and the seam's.
struct RevealCells {
    Vec4 height;
    Vec4 unrevealed;
    Vec4 seam;

    static constexpr int kCount = 3;
    explicit RevealCells(const Material& material);
};

/// Whether a triangle lets what is behind it show, by the alpha of its vertices.
bool IsGlass(const Mesh& mesh, std::size_t firstIndex);

/// The programs that draw models, compiled on first use, and what they need to know of the view being drawn.
class ModelShaders {
public:
    /// Where vertices are: in the world, in their part's space with the part's pose in the instance table, or in a
    /// painted model's space, with its texture's place where the others name their owner. `Revealed` is `Part` for
    /// models that reveal themselves, whose instances hold the cells of `RevealCells` after their material.
    enum class Space { World, Part, Painted, Revealed };
    enum class Output { Depth, Color, Rim, Silhouette };

    static constexpr int kShadowUnit = 1;
    static constexpr int kTableUnit = 2;
    static constexpr int kPaintUnit = 3;
    static constexpr int kTableWidth = 1024;

    Mat4 viewProjection{1};
    Vec3 eye = kZero;
    const Texture* shadowMap = nullptr;  ///< Without one, everything is in the sun.
    Mat4 worldToShadow{1};
    float shadowTexel = 0;  ///< Its size in the world.

    const Program& Use(Space space, Output output);

private:
    void SetLight(const Program& program) const;

    static constexpr int kSpaces = 4;
    std::array<std::unique_ptr<Program>, 4 * kSpaces * 2> _programs;
};

}  // namespace engine::gl
