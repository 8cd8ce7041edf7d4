/*
 * Switches a part's look between ghost and solid, with a pop whenever it turns solid.
 */
#include "economy/town/BuildingPart.h"

#include "core/pops/Pops.h"
#include "engine/render/ModelRenderer.h"

namespace economy {

BuildingPart::BuildingPart(ModelRenderer& renderer) : _renderer(renderer) {}

void BuildingPart::SetAsTransparent() {
    _renderer->SetMaterial(Material::Ghost());
}

void BuildingPart::SetAsBuilt() {
    // Never cleared again; Building reads it to skip parts whose item is already on its way.
    _hasBuilt = true;
    _renderer->SetMaterial({});
    Pop(false);
}

void BuildingPart::Pop(bool fromZero, float delay) {
    DoPopUp(Object(), {.fromZero = fromZero, .startShare = 0.85f, .endShare = 0.15f}).SetDelay(delay);
}

}  // namespace economy
