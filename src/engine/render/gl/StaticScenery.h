#pragma once

#include <map>
#include <unordered_map>

#include "engine/camera/Frustum.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/gl/ModelShaders.h"

namespace engine::gl {

/// Static models at rest, baked into the world's space and merged into strips that run along x. A strip keeps its
/// pieces from left to right, so whatever a view takes in of it is a single draw call.
class StaticScenery {
public:
    /// In the order they are drawn, which lets the depth test spare most of the ground's pixels.
    enum class Kind { Caster, Shadowless, Backdrop, Glass };

    /// Bakes what has come to rest and lets go of what has changed.
    void Update();
    /// Every model that is showing and that it does not hold.
    const std::vector<const ModelRenderer*>& Loose() const { return _loose; }
    /// Changes whenever the shadows that it casts do.
    int ShadowVersion() const { return _shadowVersion; }

    /// With the program in use.
    void Draw(Kind kind, const Frustum& frustum, LayerMask layers, DrawStats& stats) const;

private:
    struct StripKey {
        Kind kind;
        int layer;
        int row;

        auto operator<=>(const StripKey&) const = default;
    };
    /// The triangles of one model that lie in one cell of a strip.
    struct Piece {
        const ModelRenderer* owner;
        ModelMesh mesh;
        Bounds bounds;
        int firstIndex = 0;
    };
    struct Strip {
        std::vector<Piece> pieces;
        ModelGeometry geometry{GL_STATIC_DRAW};
        Bounds bounds;
        bool isStale = false;
    };
    struct Resident {
        Lifetime life;
        std::uint64_t appearance = 0;
        int restFrames = 0;
        bool isBaked = false;
        bool isPresent = false;
        std::vector<StripKey> strips;
    };

    bool Hold(const ModelRenderer& renderer);
    void Bake(const ModelRenderer& renderer, Resident& resident);
    void Evict(const ModelRenderer* renderer, Resident& resident);
    static void Merge(Strip& strip);

    std::unordered_map<const ModelRenderer*, Resident> _residents;
    std::map<StripKey, Strip> _strips;
    std::vector<const ModelRenderer*> _loose;
    int _shadowVersion = 0;
};

}  // namespace engine::gl
