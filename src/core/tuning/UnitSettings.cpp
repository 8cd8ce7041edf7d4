/*
 * Reads the tuning of the player and the workers, and finds a worker's settings by type.
 */
#include "core/tuning/UnitSettings.h"

#include "core/tuning/AssetTools.h"

namespace core {

// Null for a type without an entry.
const WorkerSettings* WorkersSettingsSO::GetItem(WorkerType type) const {
    return FindKeyed(Items, &WorkerSettings::Type, type);
}

void Read(const ContentNode& node, PlayerSettingsSO& player) {
    // Nothing here ties the tables' lengths together, so an index that fits one may not fit
    // another.
    RequiredTable(node, "capacities", player.Capacities);
    RequiredTable(node, "speeds", player.Speed);
    RequiredTable(node, "miningDamage", player.MiningDamage);
    node.Required("fullStackWarningDuration", player.FullBackpackWarningTimeToHide);
}

static void Read(const ContentNode& node, WorkerSettings& worker) {
    RequiredPositive(node, "capacity", worker.Capacity);
    node.Optional("sowRange", worker.RangeToShow);
    node.Optional("sowSpeed", worker.SowNavAgentSpeed);
    node.Optional("plowSpeed", worker.PlowingCarSpeed);
    node.Optional("miningDamage", worker.MiningDamage);
}

void Read(const ContentNode& node, WorkersSettingsSO& workers) {
    // The type comes from each entry's key, so the worker's own `Read` leaves it alone.
    workers.Items = ReadKeyed(node, &WorkerSettings::Type);
}

}  // namespace core
