#pragma once

#include "scenes/ranch/Ranch.h"

// The things of a ranch that animals live in. All but the trough, the hay shed and the gates name their `animal` (Cow,
// Horse, Sheep, Buffalo, Pig, Donkey, Bear). A key that starts with "progress" describes a progress caller; one that
// starts with "tutorial" names a step, which then also points at that place. Both kinds may be left out.
namespace scenes {

void AddAnimalPrefabs(PrefabCatalogue& prefabs);

/// A fenced yard with its herd. It stands at the middle of its front opening, and grows backwards from there.
///   a purchase's keys, `index` (its save id), `fence` (a style), `openings` (Left, Right, Back; besides the front)
///   `trough`, `nursery`, `birthHouse`; the lists `milkingHouses`, `shearingHouses`, `butcheries`, in order of purchase
///   `sells: true` for a herd that is sold, with `progressOnReadyToSell`, `firstSaleAfter` (a key),
///   `tutorialOnReadyToSell` `progressOnBorn`, `progressOnOld` `levels`, one for each purchase: `size`, `places` (the
///   resting places that it adds, one for each animal), `troughAt` (where the trough stands from then on, for one by a
///   side fence that moves out), `keeps`, `atOnce` (tasks of a kind), and cooldown ranges `eat`, `birth`, `lactation`,
///   `shearing`, `death`, `sell` and the keys of `AnimalPlan`
void YardPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);

/// `index` (its save id), `name` (for analytics), `lasts` (seconds), `progressOnFill`, `tutorialOnFill`, and
/// `countsAsFilledOn`: a key at which food that is already there counts as a filling. Its `food` is hay unless it says
/// otherwise; one of other goods, such as Corn, is filled from the stack, a third of it with each item, through a zone
/// before it.
void TroughPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);

/// `size`, `places`, `trough` (the keys of a trough, and `at`), `progressOnBring`, `tutorialOnBring`, `tutorialOnFed`
/// and `countsCows`
/// ({tutorial, amount, progress}). Units deliver to its child "Entrance".
void NurseryPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);

/// `progressOnTake`, and the list `tutorialsOnTake`.
void HayShedPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);

/// Stands in a yard's front opening and comes with that `yard`. `sideWays` are where else a rider can come home, in the
/// gates' space. `progressOnReturn`, `tutorialOnReturn`, and `returnedAfter` ({progress, level}).
void GatesPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);

// Every house takes `progressOnBring` and `tutorialOnBring`, and units deliver to its child "Entrance".

/// `duration`.
void BirthHousePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);

// These also take a purchase's keys and a pile's reports, `goods`, `capacity` and `tutorialOnTake`. Their tuning is
// named after their key, and so is their pile in the save. Carriers load up in their child "Take".

/// `tutorialOnGoods` is a step that waits for the first milk.
void MilkingHousePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);
void ShearingHousePrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);
/// `tutorialOnGoods` is a step that waits for the first animal to be done. `mode` is Timed, PerHit or OneBatch.
void ButcheryPrefab(GameObject& self, const ContentNode& thing, Ranch& ranch);

}  // namespace scenes
