/*
 * Fills the settings of the production buildings from two sources. The `Read` functions take them
 * from content and fail on lists that do not fit together; the `Load` methods then lay balance
 * table values over them. Each `Load` passes its values through an `Overwriter` made with `isTest`
 * and returns whether that reports a change.
 */
#include "core/tuning/ProductionSettings.h"

#include "core/balance/BalanceTable.h"
#include "core/tuning/AssetTools.h"

namespace core {

namespace {

// The two lists run in parallel, one entry for each level, so three durations with two items fail
// at the `items` node.
void ReadLevels(const ContentNode& node, std::vector<float>& durations, std::vector<int>& items) {
    RequiredTable(node, "durations", durations);
    node.Required("items", items);
    if (items.size() != durations.size()) node["items"].Fail("expected as many items as durations");
}

}  // namespace

bool ProductionHouseSettingsSO::Load(const ProductionHouseData& data, bool isTest) {
    Overwriter overwriter(isTest);
    overwriter.SetEach(Durations, data.Durations);
    overwriter.SetEach(ItemDrops, data.ItemDrops);
    return overwriter.Changed();
}

bool DeathHouseProductionSettingsSO::Load(const ProductionHouseData& data, bool isTest) {
    Overwriter overwriter(isTest);
    overwriter.SetEach(ProductionDuration, data.Durations);
    // The overall items take precedence; the plain drops stand in when that list is empty.
    overwriter.SetEach(Items, data.OverallProductionItems.empty() ? data.ItemDrops : data.OverallProductionItems);
    return overwriter.Changed();
}

bool FactorySettingsSO::Load(const DefaultFactoryData& data, bool isTest) {
    Overwriter overwriter(isTest);
    overwriter.Set(InputAmount, data.Input);
    overwriter.Set(OutputAmount, data.Output);
    overwriter.Set(Duration, data.Duration);
    return overwriter.Changed();
}

bool GardenSettingsSO::Load(const GardenDataItem& data, bool isTest) {
    Overwriter overwriter(isTest);
    overwriter.Set(RipeDurationRange, FloatRange{data.From, data.To});
    return overwriter.Changed();
}

void Read(const ContentNode& node, ProductionHouseSettingsSO& house) {
    ReadLevels(node, house.Durations, house.ItemDrops);
}

void Read(const ContentNode& node, DeathHouseProductionSettingsSO& butchery) {
    ReadLevels(node, butchery.ProductionDuration, butchery.Items);
}

void Read(const ContentNode& node, FactorySettingsSO& factory) {
    // `Load` sets just the two amounts and the duration, so the capacities and the hop and start
    // times keep what is read here.
    RequiredPositive(node, "input", factory.InputAmount);
    RequiredPositive(node, "output", factory.OutputAmount);
    RequiredPositive(node, "duration", factory.Duration);
    RequiredPositive(node, "inputCapacity", factory.InputCapacity);
    RequiredPositive(node, "outputCapacity", factory.OutputCapacity);
    node.Optional("jumpDuration", factory.JumpDuration);
    node.Optional("delayToStart", factory.DelayToStart);
}

void Read(const ContentNode& node, GardenSettingsSO& field) {
    node.Required("ripeDuration", field.RipeDurationRange);
}

static void Read(const ContentNode& node, ResourceStorageStackItem& item) {
    Read(node, item.MaxAmounts);
    // The amounts are indexed by upgrade count, so there must be one for count 0.
    if (item.MaxAmounts.empty()) node.Fail("expected at least one amount");
}

void Read(const ContentNode& node, ResourceStorageSettingsSO& storage) {
    // The resource type is the entry's key, which is why the item's own `Read` handles nothing but
    // amounts.
    storage.StackItems = ReadKeyed(node, &ResourceStorageStackItem::ResourceType);
}

}  // namespace core
