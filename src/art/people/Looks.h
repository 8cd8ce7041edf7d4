#pragma once

#include "art/people/People.h"

namespace art {

/// The hero's outfits, each on the body that everyone shares and with all of his tools, so that one can replace
/// another on his figure without anything that hangs on him falling off.
NAMED_ENUM(HeroLook, Rancher, Barbarian, Cowboy, FlatCap, Rosie, Belle, Annie, Daisy, SaloonSuit, Cowgirl);
/// What the hired hands wear, each in his own trade's colours.
NAMED_ENUM(WorkerLook, Workday, SundayBest, Rodeo, Winter);

ModelRef HeroModel(HeroLook look);
/// A hand of that trade in that look; on `Workday` the same as `PersonModel(person)`.
ModelRef WorkerModel(Person person, WorkerLook look);

}  // namespace art
