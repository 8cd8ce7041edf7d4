#pragma once

#include "core/common/Ranges.h"
#include "core/kinds/ResourceType.h"
#include "engine/tweens/Ease.h"

namespace core {

// The town that rises beside a ranch, the train that supplies it, and what the trolley asks before it leaves.

/// So many of one kind of goods.
struct ReceiptItems {
    ResourceType Type{};
    int Amount = 0;
};

struct BuildingReceiptData {
    std::string BuildingName;  ///< As the save holds it.
    std::vector<ReceiptItems> Stages;
    std::string DisplayName;
    int Population = 5;

    int StagesCount() const { return Count(Stages); }
    /// Null outside the stages.
    const ReceiptItems* GetStage(int index) const {
        return index >= 0 && index < StagesCount() ? &Stages[index] : nullptr;
    }
};

struct BuildingReceiptsSO {
    static constexpr std::string_view kSection = "town";
    /// The saved building's name once the whole town stands.
    static constexpr const char* Completed = "Completed";

    std::vector<BuildingReceiptData> Items;  ///< In order of construction.

    /// Of the buildings that are finished on the current ranch.
    int GetCurrentPopulation() const;
    int GetMaxPopulation() const;
};

struct TrainSettingsSO {
    static constexpr std::string_view kSection = "train";

    std::vector<int> Stacks;                   ///< By upgrade count: the most of each material that a trip brings.
    std::vector<float> Timers;                 ///< By upgrade count: seconds between trips.
    OrderedMap<std::string, float> Overrides;  ///< The timer while a certain building is under construction.
    float MoveSpeed = 5;                       ///< For all its name, the seconds that each drive takes, in or out.
    Ease MoveEase = Ease::InOutQuad;

    /// The timers that hold now.
    std::vector<float> Timer() const;
};

struct TrolleyReceiptSO {
    static constexpr std::string_view kSection = "trolley";

    bool MaxPopulation = true;  ///< The whole town must stand; otherwise `Population` is enough.
    int Population = 0;
    std::vector<ReceiptItems> Items;
};

void Read(const ContentNode& node, BuildingReceiptsSO& town);
void Read(const ContentNode& node, TrainSettingsSO& train);
void Read(const ContentNode& node, TrolleyReceiptSO& receipt);

}  // namespace core
