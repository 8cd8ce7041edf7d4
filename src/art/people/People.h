#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/model/Model.h"

namespace art {

using namespace engine;

// clang-format off
NAMED_ENUM(Person,
    Cowboy,
    Milkmaid, Butcher, Midwife, Plowman, Harvester, Storekeeper, Barber, NestKeeper, BirdCatcher, Builder,
    Lady, Teacher, Granny, Senorita, Gentleman, OldTimer, Banker, Vaquero, Newsboy, Drover,
    Trader, Sheriff, Mayor, Prospector, FarmGirl,
    Bandit, Rustler, Desperado,
    Miner,
    Marketer, HayHand, CornHand, FishHand);
// clang-format on

inline constexpr Person kCustomers[] = {Person::Lady,      Person::Teacher,  Person::Granny, Person::Senorita,
                                        Person::Gentleman, Person::OldTimer, Person::Banker, Person::Vaquero,
                                        Person::Newsboy,   Person::Drover};
inline constexpr Person kBandits[] = {Person::Bandit, Person::Rustler, Person::Desperado};

/// Someone about 1.9 tall with the hat, facing +z. `PeopleGraphs.h` brings them to life.
///
/// Joints: "Hips", "LegLeft", "LegRight", "Torso", "ArmLeft", "ArmRight", "Head", "Eyes".
/// Points: "HandLeft" and "HandRight" (where a rope is held), "Hold" (an item carried in both arms), "Stack" (the foot
/// of the load on the back), "Overhead" (bubbles, a whirling lasso).
/// Hidden until shown, for those whose trade needs them:
///   "Rack" (under the stack)  the cowboy, carriers, customers, the trader, bandits
///   "LassoCoil", "Shovel"     the cowboy; the prospector has the shovel too
///   "Pickaxe"                 the cowboy, the miner, the prospector
///   "SeedBag"                 the cowboy, the plowman
///   "Cleaver", "Shears", "Hammer", "Pitchfork"   the butcher, the barber, the builder, the harvester
///   "Sack", "Bonds" (the rope around a captive)  bandits
ModelRef PersonModel(Person person);

/// The head and hat alone, finely made and turned to the camera for `RenderIcon`.
ModelRef PersonPortrait(Person person);

}  // namespace art
