#pragma once

#include <array>
#include <memory>

#include "core/Game.h"
#include "core/json/JsonMembers.h"
#include "core/kinds/AnimalType.h"
#include "core/kinds/ResourceType.h"

// What the save keeps of a ranch's animals, fields, buildings and trade. Names and order are the file's format.
// Durations are in seconds.

namespace core {

/// Records that live objects share with the save: they stay where they are while the list changes, and outlive their
/// removal from it. None is ever null.
template <class Record>
using SharedRecords = std::vector<std::shared_ptr<Record>>;
template <class Key, class Record>
using SharedRecordsBy = OrderedMap<Key, std::shared_ptr<Record>>;

template <class Record>
std::shared_ptr<Record> AddRecord(SharedRecords<Record>& records, Record record = {}) {
    return records.emplace_back(std::make_shared<Record>(std::move(record)));
}

/// Appends default records until the list reaches `index`. Throws for a negative one.
template <class Record>
std::shared_ptr<Record> RecordAt(SharedRecords<Record>& records, int index) {
    while (Count(records) <= index) AddRecord(records);
    return records.at(index);
}

/// Adds a default record for a new key.
template <class Key, class Record>
std::shared_ptr<Record> RecordAt(SharedRecordsBy<Key, Record>& records, const std::type_identity_t<Key>& key) {
    std::shared_ptr<Record>& record = records[key];
    if (!record) record = std::make_shared<Record>();
    return record;
}

// Animals and birds

struct AnimalSaveData {
    std::string State;  ///< The name of its state: "IdleState".
    AnimalType Type{};
    AnimalOldness Oldness{};
    float StateDuration = 0;
    float StatePassedTime = 0;
    int HouseIndex = 0;
    int Id = 0;
    float WoolAmount = 0;

    JSON_MEMBERS(State, Type, Oldness, StateDuration, StatePassedTime, HouseIndex, Id, WoolAmount);
};

/// One yard. Its cooldowns are the seconds left.
struct AnimalsManagerSaveData {
    int Index = 0;
    int Level = 0;
    std::vector<int> LactationHouseLevels;
    std::vector<int> ShearingHouseLevels;
    std::vector<int> DeathHouseLevels;
    float CooldownBirth = 0;
    float CooldownEat = 0;
    float CooldownLactation = 0;
    float CooldownDeath = 0;
    float CooldownSell = 0;
    float CooldownShearing = 0;
    std::vector<int> EatingAnimals;
    std::vector<int> PlayerInteractionsNumber;
    int AnimalsAmount = 0;

    JSON_MEMBERS(Index, Level, LactationHouseLevels, ShearingHouseLevels, DeathHouseLevels, CooldownBirth, CooldownEat,
                 CooldownLactation, CooldownDeath, CooldownSell, CooldownShearing, EatingAnimals,
                 PlayerInteractionsNumber, AnimalsAmount);
};

struct FeederSaveData {
    int Index = 0;
    float Duration = 0;  ///< How long its food will last.

    JSON_MEMBERS(Index, Duration);
};

NAMED_ENUM(BirdStatus, Born, Old, Nesting);

struct BirdsData {
    BirdStatus Status{};
    ResourceType Type{};
    float FeedAmount = 0;

    JSON_MEMBERS(Status, Type, FeedAmount);
};

/// The timer of a nest or an incubator.
struct DurationData {
    std::string Index;
    float Duration = 0;

    JSON_MEMBERS(Index, Duration);
};

// Fields, market and storage

NAMED_ENUM(GardenCellState, NotPlowed, Plowed, Sowing, Ripe);

struct GardenCellData {
    GardenCellState State{};
    float RipeTime = 0;  ///< Left until ripe, while sowing.

    JSON_MEMBERS(State, RipeTime);
};

struct GardenData {
    SharedRecords<GardenCellData> CellData;

    JSON_MEMBERS(CellData);
};

/// A customer's order. One without a duration is no order.
struct OrderData {
    ResourceType Type{};
    int Amount = 0;
    float Duration = 0;
    float PassedTime = 0;

    JSON_MEMBERS(Type, Amount, Duration, PassedTime);
};

struct StorageItem {
    core::ResourceType ResourceType{};
    int Amount = 0;

    JSON_MEMBERS(ResourceType, Amount);
};

/// Both lists are in order of first arrival, and keep the goods that have run out.
struct StorageSaveData {
    std::vector<StorageItem> Items;
    std::vector<ResourceType> OpenedItems;

    JSON_MEMBERS(Items, OpenedItems);
};

// Town, trolley and trader

struct BuildingSaveData {
    std::string BuildingName;  ///< The one under construction.
    std::vector<int> CompletedParts;
    int StageIndex = 0;

    JSON_MEMBERS(BuildingName, CompletedParts, StageIndex);
};

struct TrolleyReceiptItem {
    ResourceType Type{};
    int Amount = 0;

    JSON_MEMBERS(Type, Amount);
};

struct TrolleyReceiptSaveData {
    int MoneyDropped = 0;
    std::vector<TrolleyReceiptItem> ItemsDropped;

    JSON_MEMBERS(MoneyDropped, ItemsDropped);
};

struct TradeResourceData {
    int Amount = 0;  ///< Still wanted.

    JSON_MEMBERS(Amount);
};

using TradeResourceDataByType = OrderedMap<ResourceType, TradeResourceData>;

struct TraderSaveData {
    int ArrivalIndex = 0;  ///< The current or the next visit.
    bool Arrived = false;
    bool Leaving = false;
    bool DialogueFinished = false;
    bool AllTradesCompleted = false;
    float TimeSincePreviousTraderLeaved = 0;
    float TimeSincePreviousTraderArrived = 0;
    TradeResourceDataByType Needs;

    JSON_MEMBERS(ArrivalIndex, Arrived, Leaving, DialogueFinished, AllTradesCompleted, TimeSincePreviousTraderLeaved,
                 TimeSincePreviousTraderArrived, Needs);
};

// Nuggets, pits and the mine

/// A nugget lying on the ground.
struct GoldenNuggetSaveData {
    std::array<float, 3> Position{};
    bool FromMine = false;

    JSON_MEMBERS(Position, FromMine);

    Vec3 GetPosition() const { return {Position[0], Position[1], Position[2]}; }
    void SetPosition(Vec3 position) { Position = {position.x, position.y, position.z}; }
};

NAMED_ENUM(PitState, None = 0, Active = 1, Digging = 2, DugUp = 4, Hidden = 8);

struct PitSaveData {
    PitState State{};
    std::string StateActivationTime;  ///< Local time with its offset: "2024-05-01T12:34:56.1234567+02:00".

    JSON_MEMBERS(State, StateActivationTime);
};

struct AllPitsSaveData {
    int DugUpCount = 0;
    SharedRecordsBy<std::string, PitSaveData> PitsData;

    JSON_MEMBERS(DugUpCount, PitsData);
};

struct RockHolderSave {
    float Health = -1;      ///< Of the current piece; 0 or less while it is untouched.
    int LastRockIndex = 0;  ///< The pieces before this one are mined.

    JSON_MEMBERS(Health, LastRockIndex);
};

/// A piece of ore lying on the mine's floor, where it came to rest.
struct GroundItemSaveData {
    ResourceType Type{};
    std::array<float, 3> Position{};

    JSON_MEMBERS(Type, Position);

    Vec3 GetPosition() const { return {Position[0], Position[1], Position[2]}; }
    void SetPosition(Vec3 position) { Position = {position.x, position.y, position.z}; }
};

// Quests and missions

/// A quest step whose start was reported.
struct SentQuests {
    std::string MainName;
    std::string SubName;
    bool IsCompleteSent = false;

    JSON_MEMBERS(MainName, SubName, IsCompleteSent);
};

struct DailyMissionSaveData {
    std::string Id;
    int Counter = 0;
    bool Claimed = false;

    JSON_MEMBERS(Id, Counter, Claimed);
};

}  // namespace core
