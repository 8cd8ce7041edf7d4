#include "level/visuals/Sightline.h"

#include <memory>
#include <unordered_map>

#include "engine/camera/Camera.h"
#include "engine/navigation/NavSurface.h"
#include "engine/render/ModelRenderer.h"

namespace level {
namespace {

/// How far before a point the line of sight must meet a box to hide it, in metres: a box is a little larger than what
/// it holds, such as a roof reaching out over a doorstep.
constexpr float kClearance = 0.6f;

/// The box round each model as built, measured once: its meshes never change.
struct BuiltBoxes {
    struct Measured {
        std::weak_ptr<const Model> model;
        Bounds box;
    };
    std::unordered_map<const Model*, Measured> measured;

    const Bounds& Of(const ModelRef& model) {
        Measured& entry = measured[model.get()];
        // Another model may have been made where one that is gone was.
        if (entry.model.lock() != model) entry = {model, model->ComputeBounds()};
        return entry.box;
    }
};

/// Whether the segment from `from` to `to` enters `box` on its way.
bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float near = (box.min[axis] - from[axis]) / way[axis];
        const float far = (box.max[axis] - from[axis]) / way[axis];
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
        if (enter > leave) return false;
    }
    return true;
}

/// The ground and the scenery of the ranch, drawn in a few pieces round everything, under what it is walked on.
bool IsLand(const ModelRenderer& drawn) {
    const GameObject* holder = drawn.Object().Parent();
    return holder && holder->Find<NavSurface>();
}

}  // namespace

bool IsHiddenFrom(const Camera& camera, Vec3 point) {
    BuiltBoxes& boxes = Shared<BuiltBoxes>();
    const Vec3 eye = camera.Position();
    const Vec3 before = point + Normalized(eye - point) * kClearance;
    return std::ranges::any_of(Shared<DrawList<ModelRenderer>>().members, [&](const ModelRenderer* drawn) {
        if (!drawn->IsStatic() || !drawn->Model() || !camera.Sees(drawn->Object()) || IsLand(*drawn)) return false;
        const Bounds box = boxes.Of(drawn->Model()).Transformed(drawn->Object().WorldMatrix());
        return !box.IsEmpty() && Crosses(box, eye, before);
    });
}

}  // namespace level
