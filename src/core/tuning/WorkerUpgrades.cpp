/*
 * Fills the worker upgrade tables from content nodes. Only the description may be left out, in
 * which case it reads "Works faster".
 */
#include "core/tuning/WorkerUpgrades.h"

#include "core/tuning/AssetTools.h"

namespace core {

void Read(const ContentNode& node, WorkerUpgradeSettings& upgrade) {
    node.Required("name", upgrade.Name);
    upgrade.Description = node.Or("description", "Works faster");
    node.Required("key", upgrade.Progress);
    node.Required("opensWith", upgrade.ProgressToOpen);
    RequiredTable(node, "values", upgrade.Upgrades);
}

void Read(const ContentNode& node, LevelWorkerUpgrades& upgrades) {
    Read(node, upgrades.WorkersUpgrades);
}

}  // namespace core
