#pragma once

#include <memory>

#include "engine/paint/PaintLayout.h"
#include "engine/paint/PaintTexture.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Shows a model at rest with paint on it: its own colours wherever its texture is bare, the paint elsewhere. Two
/// surfaces may show one texture, such as the everyday look of a thing and the one that is painted. Its object may be
/// moved, turned and scaled alike on all axes; the model's parts keep their rest pose.
class PaintableSurface final : public Drawable<PaintableSurface> {
public:
    struct Setup {
        ModelRef model;
        float texelsPerUnit = 48;
        std::shared_ptr<PaintTexture> texture;  ///< Shared with another surface; none makes one of its own.
        bool castsShadow = true;
    };
    struct Hit {
        PaintableSurface* surface;
        Vec3 point;
        Vec3 normal;
        float distance;
    };

    explicit PaintableSurface(Setup setup);

    /// The nearest front face of any active surface on one of those layers that the ray meets, in the world.
    static std::optional<Hit> Raycast(const Ray& ray, LayerMask layers = kAllLayers);
    /// The same for this surface alone, whether it is active or not.
    std::optional<Hit> RaycastOwn(const Ray& ray);
    /// Paints with `color` every texel whose place on the model lies within `radius` of `center`, on the faces that
    /// look towards the centre or nearly so, both in the world.
    void Paint(Vec3 center, float radius, Color color);

    const ModelRef& Model() const { return _setup.model; }
    const PaintLayout& Layout() const { return *_layout; }
    const std::shared_ptr<const PaintLayout>& SharedLayout() const { return _layout; }
    PaintTexture& Texture() const { return *_setup.texture; }
    const std::shared_ptr<PaintTexture>& SharedTexture() const { return _setup.texture; }
    bool CastsShadow() const { return _setup.castsShadow; }
    /// In the world, as it stands.
    Bounds WorldBounds() const { return _layout->ModelBounds().Transformed(Object().WorldMatrix()); }

private:
    Setup _setup;
    std::shared_ptr<const PaintLayout> _layout;
};

/// A ball that paints whatever surface it touches while it is active and enabled, along the whole way it moved since
/// the last frame, so that a quick stroke leaves no gaps. Its radius is half its object's scale, as a ball of 1 across.
class PaintSphere final : public Component {
public:
    struct Setup {
        Color color = kWhite;
    };

    explicit PaintSphere(Setup setup) : _setup(setup) {}

    float Radius() const;
    void SetColor(Color color) { _setup.color = color; }

private:
    void OnEnabled() override { _last.reset(); }
    void OnLateFrame() override;

    Setup _setup;
    std::optional<Vec3> _last;
};

}  // namespace engine
