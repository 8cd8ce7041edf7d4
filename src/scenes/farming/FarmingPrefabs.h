#pragma once

#include <memory>

#include "core/kinds/ResourceType.h"
#include "scenes/ranch/Ranch.h"

namespace engine {
class Animator;
}  // namespace engine

namespace economy {
class SowerAnimations;
}

namespace level {
struct HarvestListSO;
}

namespace scenes {

// Besides the keys of a purchase (see `AddPurchase`), their entries have these; those in brackets may be left out.

/// `number` (its place in the save, from 1), `crop`, [`columns`, `rows`], and the reports [`progressOnRide`,
/// `progressOnPlowed`, `progressOnSow`, `progressOnHarvest`, `tutorialOnRide`, `tutorialOnSow`, `beginsStepOnBuy`,
/// `beginsStepOnPlowed`]. Its plow runs along z.
void Field(GameObject& self, const ContentNode& thing, Ranch& ranch);

/// `index` (its name in the save and at the market), `input` and `output` (kinds of goods), [`settings`] (the key whose
/// tuning it shares), [`boost`, `roof`, `beginsStepOnBuy`], and [`inputReports`, `outputReports`] as for
/// `AddPileReports`.
void Factory(GameObject& self, const ContentNode& thing, Ranch& ranch);

/// [`upgradeKey`], which raises its maxima, and those of `AddPileReports`.
void Storage(GameObject& self, const ContentNode& thing, Ranch& ranch);

void AddFarmingPrefabs(PrefabCatalogue& prefabs);

/// What lies on the ground of one crop, from all the fields of the ranch.
std::shared_ptr<level::HarvestListSO> HarvestListOf(ResourceType crop, Ranch& ranch);
/// For a figure that has a seed bag.
economy::SowerAnimations& AddSowerAnimations(GameObject& sower, Animator& figure);

}  // namespace scenes
