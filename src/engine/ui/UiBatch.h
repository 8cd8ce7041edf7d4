#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class UiAtlas;

/// What a widget inherits from those above it when it is drawn.
struct UiBrush {
    /// Removes what lies beyond a line, in the widget's own space.
    struct HalfPlane {
        Vec2 point;
        Vec2 outwards;
    };

    Mat4 toCanvas{1};
    Color tint = kWhite;
    bool isGreyed = false;
    Rect clip{Vec2(-1e9f), Vec2(1e9f)};  ///< In canvas space.
    std::array<HalfPlane, 2> cuts;
    int cutCount = 0;

    UiBrush Tinted(Color color) const;
    void ClipTo(const Rect& area);
    void Cut(Vec2 point, Vec2 outwards) { cuts.at(cutCount++) = {point, outwards}; }
    bool MayShow(const Rect& area) const;
};

struct UiVertex {
    Vec3 position;
    Vec2 uv;
    Color8 color;
    float edge;  ///< Above 0: the level at which a distance field is cut. 0: a picture. Below 0: a greyed picture.
};

/// Turns canvases into triangles, clipped and in drawing order. Knows nothing of the graphics library.
class UiBatch {
public:
    /// Indices that share a texture: a camera's picture, or without one the atlas.
    struct Run {
        const Camera* camera;
        int firstIndex;
        int indexCount;
    };

    explicit UiBatch(UiAtlas& atlas) : _atlas(atlas) {}

    void Clear();
    /// `matrix` takes the canvas's units to the space of the vertices.
    void AddCanvas(const Canvas& canvas, const Mat4& matrix);

    UiAtlas& Atlas() { return _atlas; }
    void AddQuad(const UiBrush& brush, const Rect& area, const Rect& cell, float edge = 0);
    void AddCameraPicture(const UiBrush& brush, const Rect& area, const Camera& camera);

    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Run>& Runs() const { return _runs; }

private:
    void AddObject(const GameObject& object, UiBrush brush, const Rect& parentArea);

    UiAtlas& _atlas;
    const Canvas* _canvas = nullptr;
    const Camera* _camera = nullptr;
    Mat4 _matrix{1};
    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace engine
