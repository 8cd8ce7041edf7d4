/*
 * Derives the population and the train's timers from the building that the save names as current,
 * and reads the town, train and trolley settings. The order of `Items` carries meaning, since the
 * buildings before the current one count as finished.
 */
#include "core/tuning/TownSettings.h"

#include "core/save/SaveFile.h"
#include "core/tuning/AssetTools.h"

namespace core {

int BuildingReceiptsSO::GetCurrentPopulation() const {
    const std::string& current = SaveFile::Instance().buildingData().BuildingName;
    int population = 0;
    // The current building is not counted itself: with populations 5, 8 and 5 and the third under
    // way, the result is 13.
    for (const BuildingReceiptData& building : Items) {
        if (building.BuildingName == current) return population;
        population += building.Population;
    }
    // Reached when no entry has the saved name. Only `Completed` then stands for the full sum; an
    // unknown name gives 0.
    return current == Completed ? population : 0;
}

int BuildingReceiptsSO::GetMaxPopulation() const {
    int population = 0;
    for (const BuildingReceiptData& building : Items) population += building.Population;
    return population;
}

std::vector<float> TrainSettingsSO::Timer() const {
    const float* timer = Overrides.Find(SaveFile::Instance().buildingData().BuildingName);
    // An override yields a list of one, so callers must not expect a timer for each upgrade.
    return timer ? std::vector{*timer} : Timers;
}

static void Read(const ContentNode& node, ReceiptItems& items) {
    node.Required("type", items.Type);
    RequiredPositive(node, "amount", items.Amount);
}

static void Read(const ContentNode& node, BuildingReceiptData& building) {
    node.Required("title", building.DisplayName);
    node.Optional("population", building.Population);
    RequiredTable(node, "stages", building.Stages);
}

void Read(const ContentNode& node, BuildingReceiptsSO& town) {
    town.Items = ReadKeyed(node, &BuildingReceiptData::BuildingName);
}

void Read(const ContentNode& node, TrainSettingsSO& train) {
    RequiredTable(node, "stacks", train.Stacks);
    RequiredTable(node, "timers", train.Timers);
    node.Optional("timerByBuilding", train.Overrides);
    node.Optional("speed", train.MoveSpeed);
}

void Read(const ContentNode& node, TrolleyReceiptSO& receipt) {
    // The key's presence decides, not its value: even a population of 0 lifts the demand for the
    // whole town.
    receipt.MaxPopulation = !node.Has("population");
    node.Optional("population", receipt.Population);
    node.Optional("goods", receipt.Items);
}

}  // namespace core
