#include "economy/factories/BaseConverter.h"
#include "economy/mine/GroundOre.h"
#include "economy/mine/MineScenery.h"
#include "economy/mine/MineWalls.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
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

/// The piles by the mine's mouth and the smelters, each drop zone that takes ore and has room.
std::vector<level::FactoryDrop*> OreDrops(const Survey& ranch) {
    std::vector<level::FactoryDrop*> drops;
    for (level::FactoryDrop* zone : ranch.All<level::FactoryDrop>()) {
        if (IsOre(zone->Type()) && zone->Factory().CanAdd()) drops.push_back(zone);
    }
    return drops;
}

bool IsAskedFor(const Survey& ranch, const GameObject& place) {
    return ranch.guidance.target && (ranch.guidance.target->IsUnder(place) || ranch.guidance.PointsAt(place));
}

}  // namespace

void WorkTheMine(const Survey& ranch, Errands& errands) {
    const WallsManager* walls = ranch.First<WallsManager>();
    const MineEntrance* barred = ranch.First<MineEntrance>();
    if (!walls || barred) return;
    GameObject& mine = walls->Object();
    const std::vector<level::FactoryDrop*> drops = OreDrops(ranch);
    const bool isWanted = IsAskedFor(ranch, mine) || !drops.empty();
    if (!isWanted) return;

    // Ore he carries goes to a pile or a smelter that is pointed at, or else to the first with room.
    int carried = 0;
    for (const Handle<level::BackpackItem>& item : Stack().Items()) carried += IsOre(item->Type()) ? 1 : 0;
    if (carried > 0 && !drops.empty() && (!Stack().CanAdd() || !IsAskedFor(ranch, mine))) {
        level::FactoryDrop* drop = drops.front();
        for (level::FactoryDrop* each : drops) {
            if (IsAskedFor(ranch, each->Object()) && Stack().CanTake(each->Type())) drop = each;
        }
        const ResourceType ore = drop->Type();
        if (Stack().CanTake(ore)) {
            errands.push_back(
                {.name = "pile up " + std::string(NameOf(ore)),
                 .place = drop->Object(),
                 .isDone =
                     [ore, zone = Handle(drop)] { return !zone || !Stack().CanTake(ore) || !zone->Factory().CanAdd(); },
                 .patience = 10});
        }
    }
    if (!Stack().CanAdd()) return;

    // What lies on the floor first, the nearest piece, then another blow at the wall.
    level::BackpackItem* nearest = nullptr;
    const auto wayTo = [](const level::BackpackItem& item) { return DistanceXZ(item.Position(), Hero().Position()); };
    for (level::BackpackItem* item : ranch.All<level::BackpackItem>()) {
        if (!IsOre(item->Type()) || !item->CanTakeFromGround() || !item->Object().IsUnder(mine)) continue;
        if (!nearest || wayTo(*item) < wayTo(*nearest)) nearest = item;
    }
    if (nearest) {
        const int had = Stack().GetFreeCapacity();
        errands.push_back({.name = "gather " + std::string(NameOf(nearest->Type())),
                           .place = nearest->Object(),
                           .isDone = [item = Handle(nearest), had] { return !item || Stack().GetFreeCapacity() < had; },
                           .patience = 1});
        return;
    }
    MinableWall* wall = walls->ActiveWall();
    if (!wall) return;
    const Handle<GroundOre> ground = mine.FindInChildren<GroundOre>();
    errands.push_back(
        {.name = "mine " + wall->Object().Name(),
         .place = wall->Object().Child("Stand"),
         .isDone = [ground,
                    before = ground->CountLying()] { return !Stack().CanAdd() || ground->CountLying() > before; },
         .reach = 0.5f,
         .patience = kLongestSwinging});
}

}  // namespace tools
