#pragma once

#include <memory>

#include "core/Game.h"

namespace core {
struct DurationData;
}

// What the birds and their buildings have in common.
namespace animals {

/// Patches of ground, in the world.
using Areas = std::vector<Bounds>;

Vec3 RandomPointIn(const Areas& areas);
/// Shortened by the poultry's and the ranch's boosts as they now stand.
float BoostedForBirds(float seconds);
/// The timer that is saved under a building's progress key; a new one if there is none.
std::shared_ptr<DurationData> SavedTimer(std::vector<std::shared_ptr<DurationData>>& timers, const std::string& key);
void ReportBirdBuilding(const std::string& key);

}  // namespace animals
