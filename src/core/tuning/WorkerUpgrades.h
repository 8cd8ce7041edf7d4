#pragma once

#include "core/Game.h"
#include "core/kinds/WorkerType.h"
#include "engine/base/Containers.h"

namespace engine {
class ContentNode;
}

namespace core {

NAMED_ENUM(UpgradeType, None, Speed);

/// One quality of a kind of worker that the upgrades menu sells. Its prices are the ranch's, under `Progress`.
struct WorkerUpgradeSettings {
    std::string Name;  ///< In English, like the next.
    std::string Description;
    std::string Progress;         ///< Its count is the upgrade's level.
    std::string ProgressToOpen;   ///< The menu keeps it locked until this key is raised.
    std::vector<float> Upgrades;  ///< By level; for speed, units a second.

    float GetValue(int level) const { return AtClamped(Upgrades, level); }
};

/// The workers that one ranch can upgrade, in the order that the menu lists them.
struct LevelWorkerUpgrades {
    static constexpr std::string_view kSection = "workerUpgrades";

    OrderedMap<WorkerType, OrderedMap<UpgradeType, WorkerUpgradeSettings>> WorkersUpgrades;

    /// Throws for an upgrade that the ranch does not have.
    const WorkerUpgradeSettings& GetSettings(WorkerType worker, UpgradeType upgrade) const {
        return WorkersUpgrades.At(worker).At(upgrade);
    }
};

void Read(const ContentNode& node, WorkerUpgradeSettings& upgrade);
void Read(const ContentNode& node, LevelWorkerUpgrades& upgrades);

}  // namespace core
