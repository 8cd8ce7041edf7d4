#include "economy/factories/BaseConverter.h"
#include "economy/mine/GroundOre.h"
#include "economy/mine/MineScenery.h"
#include "economy/mine/MineWalls.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "level/carrying/HarvestListSO.h"
#include "level/piles/Warehouse.h"
#include "level/player/Player.h"
#include "level/zones/FactoryZones.h"
#include "playtest/Chores.h"

namespace tools {
namespace {

using namespace economy;

constexpr float kLongestSwinging = 8;

bool IsOre(ResourceType type) {
    return type == ResourceType::CopperOre || type == ResourceType::MetalOre;
}

bool IsAskedFor(const Survey& ranch, const GameObject& place) {
    return ranch.guidance.target && (ranch.guidance.target->IsUnder(place) || ranch.guidance.PointsAt(place));
}

bool IsSmelter(const level::BaseInteractionZone& zone) {
    return zone.Object().FindInParents<BaseConverter>() != nullptr;
}

/// Every zone that takes ore and has room: the smelters' first, then the piles by the mine's mouth.
std::vector<level::FactoryDrop*> OreDrops(const Survey& ranch) {
    std::vector<level::FactoryDrop*> smelters;
    std::vector<level::FactoryDrop*> piles;
    for (level::FactoryDrop* zone : ranch.All<level::FactoryDrop>()) {
        if (dynamic_cast<level::FactoryTake*>(zone) || !IsOre(zone->Type()) || !zone->Factory().CanAdd()) continue;
        (IsSmelter(*zone) ? smelters : piles).push_back(zone);
    }
    smelters.insert(smelters.end(), piles.begin(), piles.end());
    return smelters;
}

/// A pile by the mouth that holds ore of that kind.
level::FactoryTake* PileOf(const Survey& ranch, ResourceType ore) {
    for (level::FactoryTake* zone : ranch.All<level::FactoryTake>()) {
        if (zone->Type() == ore && !IsSmelter(*zone) && zone->CanTake(1)) return zone;
    }
    return nullptr;
}

int CarriedOre() {
    int carried = 0;
    for (const Handle<level::BackpackItem>& item : Stack().Items()) carried += IsOre(item->Type()) ? 1 : 0;
    return carried;
}

/// Ore that he carries goes where the quest points, or else to the first smelter or pile with room for it.
void AddOreDelivery(const Survey& ranch, const std::vector<level::FactoryDrop*>& drops, bool isMining,
                    Errands& errands) {
    level::FactoryDrop* drop = nullptr;
    for (level::FactoryDrop* each : drops) {
        if (!Stack().CanTake(each->Type())) continue;
        if (!drop || IsAskedFor(ranch, each->Object())) drop = each;
    }
    // While the quests ask for ore, he fills his stack before he carries it off.
    if (!drop || (isMining && Stack().CanAdd() && !IsAskedFor(ranch, drop->Object()))) return;
    const ResourceType ore = drop->Type();
    errands.push_back(
        {.name = "take " + std::string(NameOf(ore)) + " to " + drop->Object().Path(),
         .place = drop->Object(),
         .isDone = [ore, zone = Handle(drop)] { return !zone || !Stack().CanTake(ore) || !zone->Factory().CanAdd(); },
         .patience = 10});
}

}  // namespace

void WorkTheMine(const Survey& ranch, Errands& errands) {
    const WallsManager* walls = ranch.First<WallsManager>();
    if (!walls || ranch.First<MineEntrance>()) return;
    GameObject& mine = walls->Object();
    const std::vector<level::FactoryDrop*> drops = OreDrops(ranch);
    const bool isAsked = IsAskedFor(ranch, mine) || std::ranges::any_of(drops, [&](const level::FactoryDrop* zone) {
                             return IsAskedFor(ranch, zone->Object());
                         });
    // A smelter that runs short is fed from the piles while they last, and from the mine once they are empty.
    bool isShort = false;
    for (const level::FactoryDrop* zone : drops) {
        if (!IsSmelter(*zone)) continue;
        level::FactoryTake* pile = PileOf(ranch, zone->Type());
        if (pile && Stack().CanAdd() && !Stack().CanTake(zone->Type())) {
            const ResourceType ore = zone->Type();
            errands.push_back(
                {.name = "load " + std::string(NameOf(ore)) + " at " + pile->Object().Path(),
                 .place = pile->Object(),
                 .isDone = [ore, take = Handle(pile)] { return !take || !Stack().CanAdd() || !take->CanTake(ore); },
                 .patience = 10});
        }
        isShort |= !pile;
    }
    const bool isMining = isAsked || isShort;
    if (CarriedOre() > 0) AddOreDelivery(ranch, drops, isMining, errands);
    if (!isMining || !Stack().CanAdd()) return;

    // What lies on the floor first, the nearest piece, then another blow at the wall. The pieces lie about the mine
    // on their own, not under it.
    const Handle<GroundOre> ground = mine.FindInChildren<GroundOre>();
    level::BackpackItem* nearest = nullptr;
    const auto wayTo = [](const level::BackpackItem& item) { return DistanceXZ(item.Position(), Hero().Position()); };
    for (const auto* list : {&ground->Harvest()->RipeItems, &ground->Harvest()->DroppedItems}) {
        for (const Handle<level::BackpackItem>& item : *list) {
            if (!item || !IsOre(item->Type()) || !item->CanTakeFromGround()) continue;
            if (!nearest || wayTo(*item) < wayTo(*nearest)) nearest = item.Get();
        }
    }
    if (nearest) {
        // The cart, when it stands near, takes the piece out of his stack at once.
        errands.push_back({.name = "gather " + std::string(NameOf(nearest->Type())),
                           .place = nearest->Object(),
                           .isDone = [item = Handle(nearest)] { return !item || !item->CanTakeFromGround(); },
                           .patience = 1});
        return;
    }
    MinableWall* wall = walls->ActiveWall();
    if (!wall) return;
    errands.push_back(
        {.name = "mine " + wall->Object().Name(),
         .place = wall->Object().Child("Stand"),
         .isDone = [ground,
                    before = ground->CountLying()] { return !Stack().CanAdd() || ground->CountLying() > before; },
         .reach = 0.5f,
         .patience = kLongestSwinging});
}

}  // namespace tools
