/*
 * Draws the painted surfaces of one view. `Gather` collects those whose body or shadow touches the
 * view, and `Draw` can then run over that list more than once, for shadows and for colours.
 * Uploaded geometry and pictures are cached by the address of their layout or texture. The caches
 * hold weak pointers, and `Gather` begins by dropping the entries whose source is gone.
 */
#include "engine/render/gl/PaintedBatch.h"

namespace engine::gl {

void PaintedBatch::Gather(const Camera& camera, const Frustum& view, Vec3 shadowSlant) {
    _inView.clear();
    Tidy();
    for (const PaintableSurface* surface : Shared<DrawList<PaintableSurface>>().members) {
        if (!camera.Sees(surface->Object())) continue;
        Bounds reach = surface->WorldBounds();
        // A surface out of view can still throw its shadow into it, so the box is stretched to
        // where its top lands. With a slant of 0.5 along x and a top at 4, it reaches 2 further
        // along x.
        if (surface->CastsShadow() && reach.max.y > 0) {
            const Vec3 fall = shadowSlant * reach.max.y;
            reach.Include(Bounds{reach.min + fall, reach.max + fall});
        }
        if (view.Touches(reach)) _inView.push_back(surface);
    }
}

void PaintedBatch::Draw(ModelShaders& shaders, ModelShaders::Output output, DrawStats& stats, bool casters) {
    if (_inView.empty()) return;
    const Program& program = shaders.Use(ModelShaders::Space::Painted, output);
    program.Set("paint", ModelShaders::kPaintUnit);
    for (const PaintableSurface* surface : _inView) {
        if (casters && !surface->CastsShadow()) continue;
        Shape& shape = ShapeOf(surface->SharedLayout());
        if (output != ModelShaders::Output::Depth) PictureOf(surface->SharedTexture()).Bind(ModelShaders::kPaintUnit);
        program.Set("model", surface->Object().WorldMatrix());
        shape.geometry.Draw(stats, 0, shape.indexCount);
    }
}

PaintedBatch::Shape& PaintedBatch::ShapeOf(const std::shared_ptr<const PaintLayout>& layout) {
    const auto known = _shapes.find(layout.get());
    if (known != _shapes.end()) return known->second;
    Shape& shape = _shapes[layout.get()];
    shape.layout = layout;
    ModelMesh mesh;
    for (const PaintLayout::Corner& corner : layout->Corners()) {
        ModelVertex vertex = ModelVertex::From({corner.position, corner.normal, corner.color});
        // The painted shader reads the texture's place from where others find their owner.
        const glm::uvec2 uv = glm::round(glm::clamp(corner.uv, Vec2(0), Vec2(1)) * 65535.f);
        // Sixteen bits span the texture: 0.25 becomes 16384 and 1 becomes 65535. Unclamped, a
        // coordinate past 1 would wrap around.
        vertex.model = std::uint16_t(uv.x);
        vertex.part = std::uint16_t(uv.y);
        mesh.vertices.push_back(vertex);
    }
    mesh.indices = layout->Indices();
    shape.geometry.Set(mesh);
    shape.indexCount = int(mesh.indices.size());
    return shape;
}

gl::Texture& PaintedBatch::PictureOf(const std::shared_ptr<PaintTexture>& texture) {
    Picture& picture = _pictures[texture.get()];
    const int size = texture->Size();
    // A new texture may get the address of a dead one; the weak pointer tells them apart.
    if (!picture.uploaded || picture.texture.lock() != texture) {
        picture.texture = texture;
        picture.uploaded.emplace(glm::ivec2(size), GL_RGBA8, GL_LINEAR);
        // The whole texture goes up next, so the pending rows are taken here lest they go up
        // twice.
        texture->TakeChangedRows();
        picture.uploaded->Write({0, 0}, {size, size}, texture->Texels().data());
    } else if (const std::optional<glm::ivec2> rows = texture->TakeChangedRows()) {
        // Both ends count: rows 10 to 12 make three rows, read from texel 10 * size on.
        picture.uploaded->Write({0, rows->x}, {size, rows->y - rows->x + 1},
                                &texture->Texels()[std::size_t(rows->x) * size]);
    }
    return *picture.uploaded;
}

void PaintedBatch::Tidy() {
    std::erase_if(_shapes, [](const auto& entry) { return entry.second.layout.expired(); });
    std::erase_if(_pictures, [](const auto& entry) { return entry.second.texture.expired(); });
}

}  // namespace engine::gl
