#include "scenes/hud/Icons.h"

#include "art/ui/Sprites.h"
#include "core/resources/AllResourcesData.h"

namespace scenes {
namespace {

/// Goods and tools bear the names of their models.
template <NamedEnum Kind>
std::optional<art::Good> GoodOf(Kind kind) {
    return ParseEnum<art::Good>(NameOf(kind));
}

std::vector<Sprite> MakeGoodIcons() {
    std::vector<Sprite> icons;
    for (const art::Good good : AllValues<art::Good>()) {
        icons.push_back(
            art::sprites::ModelIcon([good] { return art::GoodModel(good); }, {.pitch = art::IconPitchOf(good)}));
    }
    return icons;
}

}  // namespace

Sprite GoodIcon(art::Good good) {
    static const std::vector<Sprite> icons = MakeGoodIcons();
    return icons.at(std::size_t(good));
}

Sprite ResourceIcon(ResourceType type) {
    const std::optional<art::Good> good = GoodOf(type);
    return good ? GoodIcon(*good) : Sprite();
}

Sprite ToolIcon(InventoryItemsFlags tool) {
    return GoodIcon(GoodOf(tool).value());
}

ModelRef ResourceModel(ResourceType type) {
    const std::optional<art::Good> good = GoodOf(type);
    return good ? art::GoodModel(*good) : nullptr;
}

ModelRef ToolModel(InventoryItemsFlags tool) {
    return art::GoodModel(GoodOf(tool).value());
}

void FillResourceCatalogue(const std::function<Prefab(ResourceType)>& itemOf) {
    for (const ResourceType type : AllValues<ResourceType>()) {
        Shared<AllResourcesData>().AllResources.push_back({type, ResourceIcon(type), itemOf(type)});
    }
}

}  // namespace scenes
