#include "progression/guides/ClearOfTheHero.h"

#include "core/common/Extensions.h"
#include "engine/render/ModelRenderer.h"
#include "level/player/PlayerRefSO.h"

namespace progression {

void ClearOfTheHero::OnLateFrame() {
    const Handle<GameObject> player = Shared<level::PlayerRefSO>().Object();
    const bool isUnder = player && IsInRangeXZ(player->Position(), Object().Position(), _setup.radius);
    _setup.model->SetEnabled(!isUnder);
}

void ClearOfTheHero::OnDisabled() {
    // Shown again at once when its place next needs it.
    _setup.model->SetEnabled(true);
}

}  // namespace progression
