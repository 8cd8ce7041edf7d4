#pragma once

#include "core/common/Ranges.h"
#include "core/kinds/WorkerType.h"

namespace core {

/// The hero. The tables go by upgrade count; read them with `AtClamped`.
struct PlayerSettingsSO {
    static constexpr std::string_view kSection = "player";

    std::vector<int> Capacities;
    std::vector<float> Speed;
    std::vector<float> MiningDamage;
    float FullBackpackWarningTimeToHide = 0;  ///< Seconds.
};

struct WorkerSettings {
    WorkerType Type{};
    int Capacity = 0;
    float RangeToShow = 0.5f;  ///< How near a cell must be for the plow worker to sow it.
    float SowNavAgentSpeed = 1.5f;
    float PlowingCarSpeed = 0.5f;
    float MiningDamage = 20;
};

struct WorkersSettingsSO {
    static constexpr std::string_view kSection = "workers";

    std::vector<WorkerSettings> Items;

    /// Null for a kind of worker that the ranch does not have.
    const WorkerSettings* GetItem(WorkerType type) const;
};

void Read(const ContentNode& node, PlayerSettingsSO& player);
void Read(const ContentNode& node, WorkersSettingsSO& workers);

}  // namespace core
