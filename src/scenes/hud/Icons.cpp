/*
 * Finds the picture and the model for a resource, tool, good or person. Resources are looked up
 * among the living creatures first; other resources, and all tools, are matched to an `art::Good`
 * by the name of their enumerator. The icon tables are static, built on first use and shared by
 * later calls.
 */
#include "scenes/hud/Icons.h"

#include "art/animals/Animals.h"
#include "art/ui/Sprites.h"
#include "core/resources/AllResourcesData.h"

namespace scenes {
namespace {

/// Goods and tools bear the names of their models.
template <NamedEnum Kind>
std::optional<art::Good> GoodOf(Kind kind) {
    // The spelling must agree exactly, so renaming an enumerator on one side breaks the link
    // without a compile error. No match gives an empty optional: resources then get an empty
    // sprite or a null model, while tools throw through `value()`.
    return ParseEnum<art::Good>(NameOf(kind));
}

std::vector<Sprite> MakeGoodIcons() {
    std::vector<Sprite> icons;
    for (const art::Good good : AllValues<art::Good>()) {
        // `good` is captured by value because the model is asked for only when the icon is drawn,
        // after this loop has ended.
        icons.push_back(
            art::sprites::ModelIcon([good] { return art::GoodModel(good); }, {.pitch = art::IconPitchOf(good)}));
    }
    return icons;
}

/// A kind that is alive: how it looks when carried, and its picture.
struct Creature {
    ResourceType type;
    ModelRef (*model)();
    Sprite icon;
};

const Creature* CreatureOf(ResourceType type) {
    using namespace art;
    using art::sprites::ModelIcon;
    // Static, so the pointer returned stays valid and every caller shares the same icons. The
    // lambdas capture nothing, which lets them convert to the plain function pointer in `model`.
    static const Creature creatures[] = {
        {ResourceType::ChildCow, [] { return CowModel(0, Age::Young); },
         ModelIcon([] { return CowPortrait(Age::Young); })},
        {ResourceType::ChildHorse, [] { return HorseModel(0, Age::Young); },
         ModelIcon([] { return HorsePortrait(Age::Young); })},
        {ResourceType::ChildSheep, [] { return SheepModel(Fleece::Half, Age::Young); }, ModelIcon(SheepPortrait)},
        {ResourceType::ChildBuffalo, [] { return BuffaloModel(Age::Young); },
         ModelIcon([] { return BuffaloPortrait(Age::Young); })},
        {ResourceType::ChildPig, [] { return PigModel(0, Age::Young); },
         ModelIcon([] { return PigPortrait(Age::Young); })},
        {ResourceType::ChildDonkey, [] { return DonkeyModel(0, Age::Young); },
         ModelIcon([] { return DonkeyPortrait(Age::Young); })},
        {ResourceType::ChildBear, [] { return BearModel(0, Age::Young); },
         ModelIcon([] { return BearPortrait(Age::Young); })},
        {ResourceType::BirdGobbler, TurkeyModel, ModelIcon(TurkeyModel, {.yaw = 170, .pitch = 12})},
        {ResourceType::Snake, SnakeModel, ModelIcon(SnakeModel, {.yaw = 200, .pitch = 24})},
    };
    for (const Creature& creature : creatures) {
        if (creature.type == type) return &creature;
    }
    return nullptr;
}

}  // namespace

Sprite GoodIcon(art::Good good) {
    static const std::vector<Sprite> icons = MakeGoodIcons();
    // Indexing by the enumerator's number relies on `art::Good` counting up from 0 without gaps,
    // in the order of `AllValues`; a number past the end throws.
    return icons.at(std::size_t(good));
}

Sprite ResourceIcon(ResourceType type) {
    if (const Creature* creature = CreatureOf(type)) return creature->icon;
    const std::optional<art::Good> good = GoodOf(type);
    return good ? GoodIcon(*good) : Sprite();
}

Sprite ToolIcon(InventoryItemsFlags tool) {
    // Throws `std::bad_optional_access` for a tool without a good of the same name, so a new tool
    // needs its good first.
    return GoodIcon(GoodOf(tool).value());
}

Sprite PersonIcon(art::Person person) {
    static const OrderedMap<art::Person, Sprite> icons = [] {
        OrderedMap<art::Person, Sprite> all;
        for (const art::Person each : AllValues<art::Person>()) {
            all[each] = art::sprites::ModelIcon([each] { return art::PersonPortrait(each); });
        }
        return all;
    }();
    return icons.At(person);
}

ModelRef ResourceModel(ResourceType type) {
    if (const Creature* creature = CreatureOf(type)) return creature->model();
    const std::optional<art::Good> good = GoodOf(type);
    return good ? art::GoodModel(*good) : nullptr;
}

ModelRef ToolModel(InventoryItemsFlags tool) {
    return art::GoodModel(GoodOf(tool).value());
}

void FillResourceCatalogue(const std::function<Prefab(ResourceType)>& itemOf) {
    for (const ResourceType type : AllValues<ResourceType>()) {
        // Appends without clearing or looking for an earlier entry, so a second call would list
        // each kind twice. A kind without a picture is still entered, with an empty sprite.
        Shared<AllResourcesData>().AllResources.push_back({type, ResourceIcon(type), itemOf(type)});
    }
}

}  // namespace scenes
