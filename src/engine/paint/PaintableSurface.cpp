#include "engine/paint/PaintableSurface.h"

#include <cmath>

namespace engine {
namespace {

/// A face whose plane lies further behind the ball's middle than this share of its radius is the back of the thing.
constexpr float kBehind = 0.5f;
/// A ball that moved further than this in one frame was put somewhere new rather than drawn there.
constexpr float kLongestStroke = 1;

/// The share of paint that the outermost texels within reach take, so that a stroke's edge is soft.
constexpr float kEdge = 0.35f;

/// Paint laid over a texel as far as `cover` says.
Color8 Dab(Color8 texel, Color8 paint, float cover) {
    const float alpha = std::max(float(texel.a) / 255, cover);
    if (texel.a == 0) return Pack(Unpack(paint).WithAlpha(cover));
    return Pack(Lerp(Unpack(texel), Unpack(paint), cover).WithAlpha(alpha));
}

float ScaleOf(const Mat4& matrix) {
    return glm::length(Vec3(matrix[0]));
}

}  // namespace

PaintableSurface::PaintableSurface(Setup setup) : _setup(std::move(setup)) {
    _layout = PaintLayout::Of(_setup.model, _setup.texelsPerUnit);
    if (!_setup.texture) _setup.texture = std::make_shared<PaintTexture>(_layout->TextureSize());
    if (_setup.texture->Size() != _layout->TextureSize())
        throw std::invalid_argument("a paint texture of another size");
}

std::optional<PaintableSurface::Hit> PaintableSurface::Raycast(const Ray& ray, LayerMask layers) {
    std::optional<Hit> nearest;
    for (PaintableSurface* surface : Shared<DrawList<PaintableSurface>>().members) {
        if (!surface->Object().IsIn(layers)) continue;
        const std::optional<Hit> hit = surface->RaycastOwn(ray);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::optional<PaintableSurface::Hit> PaintableSurface::RaycastOwn(const Ray& ray) {
    const Mat4& toWorld = Object().WorldMatrix();
    const Mat4 toModel = glm::inverse(toWorld);
    const Ray own{Vec3(toModel * Vec4(ray.origin, 1)), Normalized(Vec3(toModel * Vec4(ray.direction, 0)))};
    const std::optional<PaintLayout::Hit> hit = _layout->Raycast(own);
    if (!hit) return std::nullopt;
    const Vec3 point = toWorld * Vec4(hit->point, 1);
    const Vec3 normal = Normalized(glm::mat3(glm::transpose(toModel)) * hit->normal);
    return Hit{this, point, normal, Distance(ray.origin, point)};
}

void PaintableSurface::Paint(Vec3 center, float radius, Color color) {
    const Mat4& toWorld = Object().WorldMatrix();
    const Vec3 middle = glm::inverse(toWorld) * Vec4(center, 1);
    const float reach = radius / ScaleOf(toWorld);
    const float density = _layout->TexelsPerUnit();
    const Color8 paint = Pack(color);
    PaintTexture& texture = *_setup.texture;
    for (const PaintLayout::Patch& patch : _layout->Patches()) {
        const float height = glm::dot(middle - patch.origin, patch.normal);
        if (height > reach || height < -kBehind * reach) continue;
        if (!Bounds{patch.bounds.min - reach, patch.bounds.max + reach}.Contains(middle)) continue;
        // Where the ball's middle lies over the patch, in texels, and how far round it the ball reaches.
        const Vec3 fromOrigin = middle - patch.origin;
        const Vec2 over(glm::dot(fromOrigin, patch.stepU) * density * density,
                        glm::dot(fromOrigin, patch.stepV) * density * density);
        const float disc = std::sqrt(std::max(reach * reach - height * height, 0.f)) * density;
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor(over - disc)), glm::ivec2(0));
        const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(over + disc)), patch.size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec3 place = patch.origin + patch.stepU * float(x) + patch.stepV * float(y);
                const float inside = (reach - Distance(place, middle)) * density;  // In texels.
                if (inside < 0) continue;
                const glm::ivec2 texel = patch.corner + glm::ivec2(x, y);
                texture.Set(texel.x, texel.y, Dab(texture.At(texel.x, texel.y), paint, std::min(inside + kEdge, 1.f)));
            }
        }
    }
}

float PaintSphere::Radius() const {
    return 0.5f * Object().WorldScale().x;
}

void PaintSphere::OnLateFrame() {
    const Vec3 now = Position();
    const float radius = Radius();
    const Vec3 from = _last && Distance(*_last, now) <= kLongestStroke ? *_last : now;
    _last = now;
    if (radius <= 0) return;
    Bounds swept;
    swept.Include(from);
    swept.Include(now);
    swept = {swept.min - radius, swept.max + radius};
    // Dabs half a radius apart along the way.
    const int dabs = 1 + int(Distance(from, now) / (0.5f * radius));
    for (PaintableSurface* surface : Shared<DrawList<PaintableSurface>>().members) {
        if (!surface->WorldBounds().Overlaps(swept)) continue;
        for (int dab = 1; dab <= dabs; ++dab)
            surface->Paint(Lerp(from, now, float(dab) / float(dabs)), radius, _setup.color);
    }
}

}  // namespace engine
