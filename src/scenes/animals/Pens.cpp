#include "scenes/animals/Pens.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/render/ModelRenderer.h"

namespace scenes {
namespace {

/// From the front fence to the middle of an opening in a side.
constexpr float kSideOpeningAt = 4;

}  // namespace

GameObject& AddFence(GameObject& parent, const Pen& pen, Vec3 position) {
    GameObject& fence = parent.AddChild("Fence", position);
    const auto addStretch = [&](Vec2 from, Vec2 to) {
        const Vec2 half = (to - from) / 2.f;
        const Vec2 middle = from + half;
        GameObject& stretch =
            AddStaticModel(fence, art::FenceModel({-half, half}, pen.style), {middle.x, 0, middle.y}).Object();
        // From the outer face of one end post to that of the other.
        stretch.Add<NavObstacle>({.size = glm::abs(to - from) + Vec2(art::ThicknessOf(pen.style))});
    };
    const auto addSide = [&](Vec2 from, Vec2 to, bool isOpen, float openingAt) {
        if (!isOpen) return addStretch(from, to);
        const Vec2 along = glm::normalize(to - from);
        addStretch(from, from + along * (openingAt - pen.opening / 2));
        addStretch(from + along * (openingAt + pen.opening / 2), to);
    };

    const float x = pen.size.x / 2;
    const float z = pen.size.y;
    addSide({-x, 0}, {x, 0}, true, x);
    addSide({x, 0}, {x, z}, Contains(pen.openings, Side::Right), kSideOpeningAt);
    addSide({x, z}, {-x, z}, Contains(pen.openings, Side::Back), x);
    addSide({-x, 0}, {-x, z}, Contains(pen.openings, Side::Left), kSideOpeningAt);
    return fence;
}

}  // namespace scenes
