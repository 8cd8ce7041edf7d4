/*
 * Runs a miner as a state machine: the To... methods enter a state and set the destination once,
 * and OnFrame watches for the moment to leave it. Loose ore comes before walls, and a full load or
 * a lack of both leads to delivery, or to waiting when no pile takes what he has. The chosen item,
 * wall and pile are shared by all the states, and nothing moves until StartWork has set _working.
 */
#include "units/workers/MinerWorker.h"

#include "core/tuning/UnitSettings.h"
#include "economy/mine/MineWalls.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "level/carrying/HarvestListSO.h"
#include "level/piles/Warehouse.h"
#include "level/zones/FactoryZones.h"
#include "units/workers/WorkerLegs.h"

namespace units {
namespace {

using State = MinerWorkerState;

/// How near the end of a way to a piece of ore must come for him to pick it up.
constexpr float kPickUpReach = 0.6f;

}  // namespace

void MinerWorker::OnCreated() {
    Miner::OnCreated();
    SetMiningDamage(_setup.settings->MiningDamage);
    Backpack().SetBaseCapacity(_setup.settings->Capacity);
    for (const Pile& pile : _setup.piles) {
        Backpack().AllowedDroppedResourceTypes.Add(pile.pile->Type());
        // The pile's own zone never hands him back what he brought.
        pile.take->AddException(*this);
    }
}

void MinerWorker::OnEnabled() {
    // Enabling him again starts the delay afresh, and OnFrame does nothing until it has passed.
    _working = false;
    StartRoutine(StartWork());
}

Routine MinerWorker::StartWork() {
    co_await Seconds(_setup.workDelayAfterSpawn);
    _working = true;
    Backpack().CanAdd() ? ToTakeOre() : ToWait();
}

bool MinerWorker::CanMine() const {
    // He must have come to a full stop, so he does not hit the wall while still walking up to it.
    return _state == State::MineOre && glm::length(_setup.legs->Agent().Velocity()) == 0;
}

void MinerWorker::WalkTo(Vec3 point) {
    _setup.legs->WalkTo(point);
}

bool MinerWorker::Takes(ResourceType type) const {
    return std::ranges::any_of(_setup.piles, [type](const Pile& pile) { return pile.pile->Type() == type; });
}

bool MinerWorker::IsWithinReach(const level::BackpackItem& item) const {
    // A path may end short of its goal, so what counts is how far its last corner lies from the
    // piece, height left out. No path at all means out of reach.
    const NavPath path = Navigation::FindPath(Position(), item.Position(), _setup.legs->Agent().Clearance());
    return !path.corners.empty() && DistanceXZ(path.corners.back(), item.Position()) <= kPickUpReach;
}

level::BackpackItem* MinerWorker::ChooseItem() {
    // Pieces that are gone leave the list too, so an entry still in it can be compared by address.
    std::erase_if(_unreachable, [](const auto& entry) { return !entry.first || Time::Now() >= entry.second; });
    const auto passedOver = [&](const level::BackpackItem& item) {
        return std::ranges::any_of(_unreachable, [&](const auto& entry) { return entry.first == &item; });
    };
    // Ore already on the ground goes before ripe ore, however near the ripe piece is. Dead handles
    // are erased from the shared harvest list itself, which makes it safe to dereference the items
    // below.
    for (std::vector<Handle<level::BackpackItem>>* list : {&_setup.harvest->DroppedItems, &_setup.harvest->RipeItems}) {
        std::erase_if(*list, [](const Handle<level::BackpackItem>& item) { return !item; });
        level::BackpackItem* nearest = nullptr;
        for (const Handle<level::BackpackItem>& item : *list) {
            if (!item->CanTakeFromGround() || !Takes(item->Type()) || passedOver(*item)) continue;
            if (!Backpack().CanAddDroppedResource(*item)) continue;
            if (!nearest || Distance(item->Position(), Position()) < Distance(nearest->Position(), Position())) {
                nearest = item.Get();
            }
        }
        if (!nearest) continue;
        // The path search runs just for the nearest piece, not for each candidate.
        if (IsWithinReach(*nearest)) return nearest;
        // Passed over at time 50 with a wait of 10, a piece is tried again from 60 on. Each round
        // of the recursion rules out one more piece, which is what ends it; that needs a wait
        // above 0, or the entry would be erased at once and the same piece chosen again.
        _unreachable.emplace_back(nearest, Time::Now() + _setup.unreachableFor);
        return ChooseItem();
    }
    return nullptr;
}

bool MinerWorker::UpdateSelectedPile() {
    _selectedPile = nullptr;
    for (const Pile& pile : _setup.piles) {
        if (pile.pile->IsActiveAndEnabled() && pile.pile->CanAdd() && Backpack().CanTake(pile.pile->Type())) {
            // Points into _setup.piles, so that vector must not change while he works.
            _selectedPile = &pile;
            return true;
        }
    }
    return false;
}

void MinerWorker::ToTakeOre() {
    // Leaves the old wall before anything new is chosen, so its event cannot pull him out of a
    // later state.
    if (_selectedWall) _selectedWall->RockDestroyed.Unsubscribe(this, &MinerWorker::OnRockDestroyed);
    _selectedWall = nullptr;
    if ((_selectedItem = ChooseItem())) {
        _state = State::TakeOre;
        return WalkTo(_selectedItem->Position());
    }
    economy::MinableWall* wall = _setup.walls->ActiveWall();
    // With no wall left, even a part of a load is worth delivering.
    if (!wall) return Backpack().CanTake() ? ToDeliver() : ToWait();
    _state = State::MineOre;
    _selectedWall = wall;
    const GameObject* stand = wall->Object().FindChild("Stand");
    WalkTo(stand ? stand->Position() : wall->Position());
    wall->RockDestroyed.Subscribe(this, &MinerWorker::OnRockDestroyed);
}

void MinerWorker::ToDeliver() {
    if (!UpdateSelectedPile()) return ToWait();
    _state = State::DeliverOreToWarehouse;
    WalkTo(_selectedPile->drop->Position());
}

void MinerWorker::ToWait() {
    _state = State::WaitForFreeWarehouse;
    // Needs at least one pile.
    WalkTo(_setup.piles.front().drop->Position());
}

void MinerWorker::OnRockDestroyed() {
    if (_selectedWall) _selectedWall->RockDestroyed.Unsubscribe(this, &MinerWorker::OnRockDestroyed);
    _selectedWall = nullptr;
    AfterOre();
}

void MinerWorker::AfterOre() {
    Backpack().CanAdd() ? ToTakeOre() : ToDeliver();
}

void MinerWorker::OnFrame() {
    if (!_working) return;
    switch (_state) {
        case State::WaitForFreeWarehouse:
            // True only if he carries something a pile has room for, so with an empty backpack he
            // stays here until there is ore to fetch.
            if (UpdateSelectedPile()) return ToDeliver();
            // Ore that came down after the last wall went, or while every pile was full, is still his to fetch.
            if (Backpack().CanAdd() && (_selectedItem = ChooseItem())) {
                _state = State::TakeOre;
                WalkTo(_selectedItem->Position());
            }
            return;
        case State::TakeOre:
            if (_selectedItem && _selectedItem->CanTakeFromGround() && Backpack().CanAdd()) {
                // Reach is checked again only once the agent has no path, which spares a path
                // search per frame. A piece he cannot get to is put aside, and ToTakeOre picks
                // something else.
                if (!_setup.legs->Agent().HasPath() && !IsWithinReach(*_selectedItem)) {
                    _unreachable.emplace_back(_selectedItem, Time::Now() + _setup.unreachableFor);
                    return ToTakeOre();
                }
                return WalkTo(_selectedItem->Position());
            }
            return Backpack().CanAdd() ? ToTakeOre() : ToDeliver();
        case State::MineOre:
            // Catches a wall that vanished or was finished without its event reaching him.
            if (!_selectedWall || _selectedWall->Finished()) OnRockDestroyed();
            return;
        case State::DeliverOreToWarehouse:
            // He stays at the pile until it is full or he has none of its type left. Other types
            // then go to their own piles, and if none takes them he fetches more while he has
            // room, else waits.
            if (_selectedPile && Backpack().CanTake(_selectedPile->pile->Type()) && _selectedPile->pile->CanAdd())
                return;
            if (Backpack().CanTake() && UpdateSelectedPile()) return ToDeliver();
            return Backpack().CanAdd() ? ToTakeOre() : ToWait();
        case State::None: return;
    }
}

}  // namespace units
