/*
 * Turns a survey of the ranch into errands that move goods: unload what is carried where it is
 * wanted, or else load, harvest or supply what is lacking. Each chore appends to the caller's
 * list, and Deliveries decides for most of them whether goods have a use at all. What the player's
 * stack holds picks the branch, so a trip is split over several surveys: one yields the loading, a
 * later one the unloading. The isDone tests run after the survey, so they capture handles and read
 * the live state.
 */
#include "core/inventory/InventoryItem.h"
#include "core/save/SaveFile.h"
#include "core/tickets/TicketsTutorial.h"
#include "economy/factories/BaseConverter.h"
#include "economy/fields/FarmPlowCar.h"
#include "economy/fields/GardenGrid.h"
#include "economy/house/House.h"
#include "economy/market/MarketController.h"
#include "economy/pits/Pit.h"
#include "economy/storage/StorageZones.h"
#include "economy/trash/TrashCan.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "level/piles/Warehouse.h"
#include "level/plates/UpgradeModule.h"
#include "level/player/Player.h"
#include "level/trolley/TrolleyReceiptPlate.h"
#include "level/zones/PartDrop.h"
#include "playtest/Chores.h"
#include "progression/characters/QuestMan.h"
#include "units/trader/Trader.h"

namespace tools {
namespace {

using namespace core;
using namespace economy;
using level::FactoryDrop;
using level::FactoryTake;

// Binds the piles alone; AddLoads offers the storage however little it holds.
constexpr int kWorthATrip = 5;  ///< Items on a pile.
constexpr float kAtHand = 4;
constexpr float kAnywhere = 1000;
constexpr float kLongestUnloading = 10;
// DrivePlow counts this down by Hands::kFrame, so it is in the same unit as a frame's length.
constexpr float kLongestPlowing = 20;
/// Works that feed one another, beyond the first.
constexpr int kLongestSupplyChain = 3;

// The verb brings its own trailing space, as in "load ".
std::string Named(const char* verb, ResourceType goods) {
    return verb + std::string(NameOf(goods));
}

// Gives 0 before the trader has arrived and once he is leaving, so callers need not ask about his
// state themselves.
int TraderWants(ResourceType goods) {
    const TraderSaveData& trader = SaveFile::Instance().traderData();
    return trader.Arrived && !trader.Leaving ? trader.Needs.ValueOr(goods, {}).Amount : 0;
}

/// The whole queue waits while the stall lacks what the first customer wants.
bool IsHoldingUpTheQueue(const Survey& ranch, ResourceType goods) {
    const MarketController* market = ranch.First<MarketController>();
    const OrderData* order = market ? market->GetOrder() : nullptr;
    // With an order for 3, a stall that holds 2 is holding up the queue and one that holds 3 is
    // not. Without a market or an order the answer is false.
    return order && order->Type == goods && market->GetAmountOnStall(goods) < order->Amount;
}

// Goes by the object tree and not by distance as PointsAt does, so a target anywhere under a wide
// field counts for the field.
bool IsAskedFor(const Survey& ranch, const GameObject& thing) {
    return ranch.guidance.target && ranch.guidance.target->IsUnder(thing);
}

// Ends when he has none of the goods left or when the factory is full, whichever comes first. The
// zone is captured as a Handle because capturing the reference by value would copy the zone
// itself.
Errand Unload(FactoryDrop& zone, ResourceType goods) {
    return {.name = Named("unload ", goods) + " at " + zone.Object().Path(),
            .place = zone.Object(),
            .isDone = [goods, zone = Handle(zone)] { return !Stack().CanTake(goods) || !zone->Factory().CanAdd(); },
            .patience = kLongestUnloading};
}

/// Whoever has a use for the goods, the most pressing first.
Errands Deliveries(const Survey& ranch, ResourceType goods) {
    Errands toStall;
    Errands toFactories;
    const MarketController* market = ranch.First<MarketController>();
    for (FactoryDrop* zone : ranch.All<FactoryDrop>()) {
        // typeid compares the exact class, so zones of a derived class are passed over, such as
        // the house's PartDrop, which has its own chore. A dynamic_cast would let them in.
        if (typeid(*zone) != typeid(FactoryDrop) || zone->Type() != goods || !zone->Factory().CanAdd()) continue;
        // The stall is known by identity: the zone must feed the very pile that the market names
        // for these goods. Zones that belong to neither the stall nor a converter give no errand.
        if (market && &zone->Factory() == market->FindStall(goods)) {
            toStall.push_back(Unload(*zone, goods));
        } else if (zone->Object().FindInParents<BaseConverter>()) {
            toFactories.push_back(Unload(*zone, goods));
        }
    }

    Errands deliveries = toFactories;
    deliveries.insert(deliveries.end(), toStall.begin(), toStall.end());
    if (GameObject* place = Hero().Object().SceneRoot().FindChild("Player place"); place && TraderWants(goods) > 0) {
        deliveries.insert(deliveries.begin(), {.name = Named("trade ", goods),
                                               .place = place,
                                               .isDone = [=] { return !Stack().CanTake(goods) || !TraderWants(goods); },
                                               .patience = kLongestUnloading});
    }
    // Each insertion at the front outranks the ones before it. With a factory, a stall and a
    // trader in need the order is trade, factory, stall; when the queue waits it is stall, trade,
    // factory, stall, since the stall's errand is copied to the front and not moved.
    if (IsHoldingUpTheQueue(ranch, goods)) deliveries.insert(deliveries.begin(), toStall.begin(), toStall.end());
    return deliveries;
}

// Each kind is listed once however many pieces he carries, so DeliverGoods looks for its takers
// once.
OrderedSet<ResourceType> CarriedGoods() {
    OrderedSet<ResourceType> kinds;
    for (const Handle<level::BackpackItem>& item : Stack().Items()) kinds.Add(item->Type());
    return kinds;
}

Errand Load(FactoryTake& zone, ResourceType goods) {
    // Ends when the stack has no room for the goods or the zone has none left to give.
    const auto isLoaded = [goods, zone = Handle(zone)] { return !Stack().CanAdd(goods) || !zone->CanTake(goods); };
    return {.name = Named("load ", goods) + " at " + zone.Object().Path(),
            .place = zone.Object(),
            .isDone = isLoaded,
            .patience = kLongestUnloading};
}

/// From every pile that holds at least so many, and then from the storage.
void AddLoads(const Survey& ranch, ResourceType goods, int least, Errands& errands) {
    // With no room nothing is added, which AddSupplies sees as an unchanged count of errands.
    if (!Stack().CanAdd(goods)) return;
    for (FactoryTake* zone : ranch.All<FactoryTake>()) {
        // StorageTake is a FactoryTake too, so the loop meets it. It is left out here to come last
        // and to be asked for these goods without the minimum.
        const bool isPile = !dynamic_cast<StorageTake*>(zone) && zone->Type() == goods;
        if (isPile && zone->CanTake(least)) errands.push_back(Load(*zone, goods));
    }
    StorageTake* storage = ranch.First<StorageTake>();
    if (storage && storage->CanTake(goods)) errands.push_back(Load(*storage, goods));
}

/// The dearest goods of a ranch come last in its life, so the newest stall is served first.
std::vector<ResourceType> GoodsOnSale(const Survey& ranch) {
    std::vector<ResourceType> kinds;
    const MarketController* market = ranch.First<MarketController>();
    for (const level::Warehouse* pile : ranch.All<level::Warehouse>()) {
        // Inserting at the front reverses the survey's order: piles A, B, C come out as C, B, A.
        // Without a market the list is empty, and the chores that loop over it do nothing.
        if (market && market->FindStall(pile->Type()) == pile) kinds.insert(kinds.begin(), pile->Type());
    }
    return kinds;
}

/// The nearest that is ripe or lies on the ground.
void AddHarvest(const Survey& ranch, ResourceType crop, Errands& errands, float range = kAnywhere) {
    level::BackpackItem* nearest = nullptr;
    const auto wayTo = [](const level::BackpackItem& item) { return DistanceXZ(item.Position(), Hero().Position()); };
    for (level::BackpackItem* item : ranch.All<level::BackpackItem>()) {
        if (item->Type() != crop || !item->CanTakeFromGround()) continue;
        if (!nearest || wayTo(*item) < wayTo(*nearest)) nearest = item;
    }
    // Testing the nearest piece is enough, since every other one is at least as far away.
    if (!nearest || wayTo(*nearest) > range || !Stack().CanAdd(crop)) return;
    // Off the ground is gathered, also when the ore cart takes it out of his stack at once.
    const auto isGathered = [crop, item = Handle(nearest), had = Stack().GetAmount(crop)] {
        // The amount was noted when the errand was built. If he had 3 then, 4 ends the errand,
        // even if the piece that he picked up was another one.
        return !item || !item->CanTakeFromGround() || Stack().GetAmount(crop) > had;
    };
    errands.push_back(
        {.name = Named("harvest ", crop), .place = nearest->Object(), .isDone = isGathered, .patience = 1});
}

/// What the factories that make the goods are short of: from the piles that hold it, such as another works' output or
/// the ore by the mine's mouth, off the ground, or from the yard; where none of it is to be had, what the works that
/// make that are short of in turn, as the gunsmith's iron bars come of the ore that the iron works wait for.
void AddSupplies(const Survey& ranch, ResourceType goods, Errands& errands, int depth = 0) {
    for (const BaseConverter* factory : ranch.All<BaseConverter>()) {
        // The first factory that makes the goods and has room for input settles the matter, as
        // both branches below return.
        if (factory->OutputType() != goods || !factory->CanAddInput()) continue;
        const ResourceType input = factory->InputType();
        if (!Stack().CanTake(input)) {
            const std::size_t before = errands.size();
            AddLoads(ranch, input, 1, errands);
            AddHarvest(ranch, input, errands);
            CatchBirdFor(ranch, input, errands);
            // Goes a step down the chain only when no source added an errand. A full stack can
            // bring this about too, and the deeper call may then unload an input that he already
            // carries. The depth runs from 0 to 3, which also ends the search where works feed
            // each other in a circle.
            if (errands.size() == before && depth < kLongestSupplyChain) AddSupplies(ranch, input, errands, depth + 1);
            return;
        }
        // Relies on the converter having a drop zone among its children.
        return errands.push_back(Unload(*factory->Object().FindInChildren<FactoryDrop>(), input));
    }
}

}  // namespace

void BuildHouse(const Survey& ranch, Errands& errands) {
    const Handle<House> house = ranch.First<House>();
    auto* site = ranch.First<level::PartDrop<House>>();
    if (!house || !site || !house->CanAdd()) return;
    // One call gives one half of the trip: parts are fetched only while he carries none, and
    // otherwise brought to the site.
    if (!Stack().CanTake(house->Type())) return AddLoads(ranch, house->Type(), 1, errands);
    errands.push_back(Unload(*site, house->Type()));
}

void LoadTrolley(const Survey& ranch, Errands& errands) {
    const Handle<level::TrolleyReceiptPlate> cargo = ranch.First<level::TrolleyReceiptPlate>();
    // The trolley is loaded only while the step's progress key is the trolley's own.
    if (!cargo || ranch.guidance.key != cargo->Object().Get<level::UpgradeModule>().Progress()) return;
    for (const ResourceType goods : GoodsOnSale(ranch)) {
        if (!cargo->IsNeeded(goods)) continue;
        if (Stack().CanTake(goods)) {
            errands.push_back({.name = Named("load the trolley with ", goods),
                               .place = cargo->Object().Child("Plate"),
                               .isDone = [=] { return !Stack().CanTake(goods) || !cargo->IsNeeded(goods); },
                               .patience = kLongestUnloading});
        }
        // Runs also when he already carries some, so he can fill up; the errand to the plate still
        // stands ahead of the loading.
        AddLoads(ranch, goods, 2, errands);
    }
}

void DeliverGoods(const Survey& ranch, Errands& errands) {
    const std::size_t before = errands.size();
    for (const ResourceType goods : CarriedGoods()) {
        // The list is a temporary that lives for the whole loop, so its errands can be moved out.
        for (Errand& delivery : Deliveries(ranch, goods)) errands.push_back(std::move(delivery));
    }
    const TrashCan* trash = ranch.First<TrashCan>();
    // Stuck means that nothing he carries found a taker and less than half of his room is free: of
    // 10 places, 4 free count as stuck and 5 do not.
    const bool isStuck = errands.size() == before && Stack().GetFreeCapacity() < Stack().Capacity() / 2;
    // Building parts anywhere in the stack rule out the trash, because the errand below would
    // empty out everything.
    if (!trash || !isStuck || Stack().HaveBuildingItems()) return;
    // Goods that nobody wants are only thrown away when they take the room of some that are waited for.
    const std::vector<ResourceType> onSale = GoodsOnSale(ranch);
    const auto isWaitedFor = [&](ResourceType goods) {
        return IsHoldingUpTheQueue(ranch, goods) || TraderWants(goods);
    };
    if (std::none_of(onSale.begin(), onSale.end(), isWaitedFor)) return;
    // CanTake without a kind asks for goods of whatever sort, so he stays until the stack gives up
    // nothing more.
    errands.push_back({.name = "throw goods away",
                       .place = trash->Object().FindInChildren<FactoryDrop>()->Object(),
                       .isDone = [] { return !Stack().CanTake(); }});
}

void FetchOrderedGoods(const Survey& ranch, Errands& errands) {
    for (const ResourceType goods : GoodsOnSale(ranch)) {
        const Errands deliveries = Deliveries(ranch, goods);
        // The place is dereferenced, which holds because each errand from Deliveries sets one.
        const auto isPointedAt = [&](const Errand& delivery) { return ranch.guidance.PointsAt(*delivery.place); };
        const bool isAsked = std::any_of(deliveries.begin(), deliveries.end(), isPointedAt);
        // Goods without a delivery are skipped even when the queue waits for them, since no taker
        // has room.
        if (deliveries.empty() || (!isAsked && !IsHoldingUpTheQueue(ranch, goods))) continue;
        if (Stack().CanTake(goods)) {
            // The front is the most pressing delivery; the others would compete for the same
            // goods.
            errands.push_back(deliveries.front());
            continue;
        }
        // An index and not an iterator, because the calls below may reallocate the list. Only the
        // errands from here on were added for these goods and get the mark.
        const std::size_t first = errands.size();
        AddLoads(ranch, goods, 2, errands);
        AddHarvest(ranch, goods, errands);
        AddSupplies(ranch, goods, errands);
        // What the step waits for is made first, however far from where its arrows point.
        if (isAsked) {
            for (std::size_t each = first; each < errands.size(); ++each) errands[each].servesStep = true;
        }
    }
}

// Does not ask whether the goods have a taker; that is left to the caller.
void FetchForTheStack(const Survey& ranch, ResourceType goods, Errands& errands) {
    AddLoads(ranch, goods, 1, errands);
    AddHarvest(ranch, goods, errands);
    AddSupplies(ranch, goods, errands);
}

void FetchGoods(const Survey& ranch, Errands& errands) {
    for (const ResourceType goods : GoodsOnSale(ranch)) {
        // Goods that he already carries are left to DeliverGoods, and goods without a taker are
        // not fetched.
        if (!Stack().CanTake(goods) && !Deliveries(ranch, goods).empty()) AddLoads(ranch, goods, kWorthATrip, errands);
    }
}

void DrivePlow(const Survey& ranch, Errands& errands) {
    for (const Handle<FarmPlowCar> car : ranch.All<FarmPlowCar>()) {
        if (!car->IsUsing() || !car->IsWorkerPlayer()) continue;
        const auto drive = [=](Hands& hands) {
            // The way to the target is worked out anew for each push, as the car moves. The
            // countdown ends the drive even if the car stays in use.
            for (float left = kLongestPlowing; left > 0 && car->IsUsing(); left -= Hands::kFrame) {
                hands.Push(Normalized(car->TargetPoint() - car->Position()));
            }
            // Ends the touch on both ways out of the loop.
            hands.Lift();
        };
        // Has no place to walk to, since he already sits on the car.
        errands.push_back({.name = "plow", .isDone = [=] { return !car->IsUsing(); }, .act = drive});
    }
}

void GatherCropsAtHand(const Survey& ranch, Errands& errands) {
    for (const GardenGrid* field : ranch.All<GardenGrid>()) {
        // The first cell speaks for the whole field, which must therefore have at least one.
        const ResourceType crop = field->GetCells().at(0)->ResourceType();
        // Only tops up a crop that he already carries: a ripe piece 3 away is taken, one 5 away is
        // left to WorkFields.
        if (Stack().CanTake(crop) && !Deliveries(ranch, crop).empty()) AddHarvest(ranch, crop, errands, kAtHand);
    }
}

void WorkFields(const Survey& ranch, Errands& errands) {
    for (const GardenGrid* field : ranch.All<GardenGrid>()) {
        const ResourceType crop = field->GetCells().at(0)->ResourceType();
        // A field that the step points into is harvested even when its crop has no taker. The
        // sowing and plowing below do not depend on this, so one field can yield several errands.
        if (!Deliveries(ranch, crop).empty() || IsAskedFor(ranch, field->Object())) AddHarvest(ranch, crop, errands);
        if (const Handle<GardenCell> cell = field->GetPlowedCell(Hero().Position()); cell && Hero().CanSow()) {
            errands.push_back({.name = "sow " + field->Object().Path(), .place = cell->Object(), .isDone = [=] {
                                   return !cell->HasState(GardenCellState::Plowed);
                               }});
        }
        // The car is touched only after CanPlow holds, so a field that can be plowed must have
        // one. Once he is aboard, IsUsing ends this errand and lets DrivePlow take over.
        if (const Handle<FarmPlowCar> car = field->Car(); field->CanPlow(false) && !car->IsUsing()) {
            errands.push_back({.name = "board the plow of " + field->Object().Path(),
                               .place = car->Object().Child("Plow seat"),
                               .isDone = [=] { return car->IsUsing(); }});
        }
    }
}

void PickUpGifts(const Survey& ranch, Errands& errands) {
    for (const Handle<InventoryItem> tool : ranch.All<InventoryItem>()) {
        errands.push_back({.name = "pick up " + tool->Object().Name(), .place = tool->Object(), .isDone = [=] {
                               // The handle is tested first, as the tool may be gone altogether
                               // and not just switched off.
                               return !tool || !tool->Object().IsActive();
                           }});
    }
    for (const TicketsTutorialSpot* spot : ranch.All<TicketsTutorialSpot>()) {
        const Handle<Collider> trigger = spot->Object().FindInChildren<Collider>();
        // The trigger and not the spot tells whether tickets can still be picked up.
        if (!trigger->IsActiveAndEnabled()) continue;
        errands.push_back({.name = "pick up tickets", .place = spot->Object(), .isDone = [=] {
                               return !trigger || !trigger->IsActiveAndEnabled();
                           }});
    }
}

void TalkToPeople(const Survey& ranch, Errands& errands) {
    for (const progression::QuestMan* person : ranch.All<progression::QuestMan>()) {
        GameObject* zone = person->Object().FindChild("Talk");
        if (!zone || !ranch.guidance.PointsAt(*zone)) continue;
        // Ends when a fresh reading of the guidance names another step than the one noted here.
        errands.push_back({.name = "talk to " + person->Object().Path(),
                           .place = zone,
                           .isDone = [step = ranch.guidance.step] { return Guidance::Read().step != step; }});
    }
}

void DigPits(const Survey& ranch, Errands& errands) {
    for (const Handle<Pit> pit : ranch.All<Pit>()) {
        if (!pit->IsActive()) continue;
        errands.push_back({.name = "dig " + pit->Object().Name(), .place = pit->Object(), .isDone = [=] {
                               // Waits for the pit's own state, so arriving there does not end the
                               // errand.
                               return pit->State() == PitState::DugUp;
                           }});
    }
}

}  // namespace tools
