#include "scenes/level/Emblems.h"

#include "art/buildings/BuildingKit.h"
#include "engine/render/ModelRenderer.h"
#include "level/visuals/PlainSight.h"

namespace scenes {
namespace {

/// Metres from the emblem within which the hero deals with its building, or passes by.
constexpr float kSeenWithin = 10;

}  // namespace

void KeepEmblemInSight(ModelRenderer& building) {
    const Model& model = *building.Model();
    for (const std::string_view part : {art::kEmblemPart, art::kNameBoardPart}) {
        if (model.FindPart(part) < 0) continue;
        const Bounds drawn = model.BoundsBelow(part, std::numeric_limits<float>::max());
        const Vec3 middle = drawn.Center();
        building.Object().Add<level::PlainSight>(
            {.size = drawn.Size(), .at = {middle.x, drawn.min.y, middle.z}, .seenWithin = kSeenWithin});
    }
}

}  // namespace scenes
