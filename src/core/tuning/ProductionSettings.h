#pragma once

#include "core/common/Ranges.h"
#include "core/kinds/ResourceType.h"

namespace core {

// The buildings that make and keep goods. Those that a ranch has several of are named after a progress key, by which
// the balance table finds them; buildings of one kind may share an asset. Durations are in seconds.

struct ProductionHouseData;
struct DefaultFactoryData;
struct GardenDataItem;

/// A birth, milking or shearing house, by its level.
struct ProductionHouseSettingsSO {
    static constexpr std::string_view kSection = "houses";

    std::vector<float> Durations;
    std::vector<int> ItemDrops;

    bool Load(const ProductionHouseData& data, bool isTest);
};

/// A butchery, by its level.
struct DeathHouseProductionSettingsSO {
    static constexpr std::string_view kSection = "butcheries";

    std::vector<float> ProductionDuration;
    std::vector<int> Items;

    bool Load(const ProductionHouseData& data, bool isTest);
};

struct FactorySettingsSO {
    static constexpr std::string_view kSection = "factories";

    int InputCapacity = 0;
    int InputAmount = 0;  ///< Taken in each cycle.
    int OutputCapacity = 0;
    int OutputAmount = 0;  ///< Made in each cycle.
    float Duration = 0;
    float JumpDuration = 0.2f;  ///< An item's hop into or out of the factory.
    float DelayToStart = 0.25f;

    bool Load(const DefaultFactoryData& data, bool isTest);
};

struct GardenSettingsSO {
    static constexpr std::string_view kSection = "fields";

    FloatRange RipeDurationRange;

    bool Load(const GardenDataItem& data, bool isTest);
};

struct ResourceStorageStackItem {
    core::ResourceType ResourceType{};
    std::vector<int> MaxAmounts;  ///< By the storage's upgrade count.
};

struct ResourceStorageSettingsSO {
    static constexpr std::string_view kSection = "storage";

    std::vector<ResourceStorageStackItem> StackItems;
};

void Read(const ContentNode& node, ProductionHouseSettingsSO& house);
void Read(const ContentNode& node, DeathHouseProductionSettingsSO& butchery);
void Read(const ContentNode& node, FactorySettingsSO& factory);
void Read(const ContentNode& node, GardenSettingsSO& field);
void Read(const ContentNode& node, ResourceStorageSettingsSO& storage);

}  // namespace core
