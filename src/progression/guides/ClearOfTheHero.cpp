#include "progression/guides/ClearOfTheHero.h"

#include "core/common/Extensions.h"
#include "engine/render/ModelRenderer.h"
#include "level/player/PlayerRefSO.h"

namespace progression {
namespace {

/// Across the ground from `point` to the nearest point of the way from `from` to `to`.
float DistanceXZToWay(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 way = Flat(to - from);
    const float length = glm::dot(way, way);
    const float share = length > 0 ? Clamp01(glm::dot(Flat(point - from), way) / length) : 0;
    return DistanceXZ(point, from + way * share);
}

}  // namespace

void ClearOfTheHero::OnLateFrame() {
    const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object();
    const Vec3 tip = Object().Position();
    const Vec3 middle = _setup.place ? _setup.place->Position() : tip;
    const bool isUnder = player && DistanceXZToWay(player->Position(), middle, tip) <= _setup.radius;
    _setup.model->SetEnabled(!isUnder);
}

void ClearOfTheHero::OnDisabled() {
    // Shown again at once when its place next needs it.
    _setup.model->SetEnabled(true);
}

}  // namespace progression
