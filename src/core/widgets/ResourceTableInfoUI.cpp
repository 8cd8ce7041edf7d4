/*
 * Looks its goods up in the market settings once, on the first frame, and writes the cost and the
 * optional icon. Without an entry it switches the object off and touches neither.
 */
#include "core/widgets/ResourceTableInfoUI.h"

#include "core/resources/AllResourcesData.h"
#include "core/tuning/MarketSettingsSO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace core {

void ResourceTableInfoUI::OnFirstFrame() {
    const ResourceInfo* resource = _setup.marketSettings->Find(_setup.resourceType);
    if (!resource) return Object().SetActive(false);

    _setup.cost->SetText(std::to_string(resource->Cost));
    if (_setup.icon) _setup.icon->SetSprite(Shared<AllResourcesData>().IconOf(resource->Type));
}

}  // namespace core
