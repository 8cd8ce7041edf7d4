#pragma once

#include "scenes/ranch/Ranch.h"

namespace engine {
class Animator;
}

namespace scenes {

/// "Mine", a purchase: the timbered mouth in a ridge, its planks that fall when the mine is bought, the gallery behind
/// and its walls, which are mined in the order they are listed. Places are in its own space; the way in runs to +z.
///     walls       each {at, pieces, and either ore, health, amount (a rock wall) or drops: {ore: [from, to]} (a
///     vein)},
///                 with an `id` for a rock wall's progress; veins come last, since they never run out
///     frames      where timbers hold up the gallery, along z
///     torches     rows of torches, each {id, at: z}, lit the first time the hero passes
///     gallery     the gallery's width inside, 7 if not given
/// It may also give `progressOnOre`, raised for each piece of ore that the hero picks up off the mine's floor.
///
/// "OrePiles", a purchase: `piles`, a list of {ore, at}, each a pile with a zone to drop ore on and one to take it
/// from, which may give the pile's reports.
void AddMinePrefabs(PrefabCatalogue& prefabs);

/// The hero's pickaxe, and the note that his stack is too full for more ore.
void AddPlayerMiner(GameObject& player, Animator& figure);

}  // namespace scenes
