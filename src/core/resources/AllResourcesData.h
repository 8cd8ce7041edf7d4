#pragma once

#include "core/Game.h"
#include "engine/ui/Sprite.h"

namespace core {

enum class ResourceType : int;

struct ResourceData {
    core::ResourceType ResourceType{};
    Sprite Icon;
    Prefab Template;  ///< One carried item.
};

/// What each kind of goods looks like, as an icon and as an item. The game fills `Shared<AllResourcesData>()` at its
/// start.
struct AllResourcesData {
    std::vector<ResourceData> AllResources;

    /// The first entry of that kind, or none.
    const ResourceData* Get(ResourceType resourceType) const {
        for (const ResourceData& resource : AllResources) {
            if (resource.ResourceType == resourceType) return &resource;
        }
        return nullptr;
    }

    /// No picture for a kind without an entry.
    Sprite IconOf(ResourceType resourceType) const {
        const ResourceData* resource = Get(resourceType);
        return resource ? resource->Icon : Sprite();
    }
};

}  // namespace core
