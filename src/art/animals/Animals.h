#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/model/Model.h"

/// The animals face +z, and `AnimalGraphs.h` brings them to life.
///
/// Joints of the four-legged: "Body", "Trunk", "Head", "Eyes", "EarLeft", "EarRight", "Tail", "ForelegLeft",
/// "ForelegRight", "HindlegLeft", "HindlegRight". Points: "Rope" (at the throat) and "Overhead" (status bubbles).
/// "Belly" is hidden but for a mother-to-be.
namespace art {

using namespace engine;

enum class Species { Cow, Horse, Sheep, Buffalo, Pig, Donkey, Bear };
/// The young are made at their own size, about 0.6 of a grown one, with larger heads.
enum class Age { Adult, Young };
enum class Fleece { Short, Half, Full };

inline constexpr int kCowCoats = 4;
inline constexpr int kHorseCoats = 4;
inline constexpr int kPigCoats = 3;
inline constexpr int kDonkeyCoats = 3;
inline constexpr int kBearCoats = 3;

/// 2.3 long. Any number picks a coat.
ModelRef CowModel(int coat = 0, Age age = Age::Adult);
ModelRef HorseModel(int coat = 0, Age age = Age::Adult);
/// The forms differ only in their "Trunk", so one can morph into another.
ModelRef SheepModel(Fleece fleece = Fleece::Full, Age age = Age::Adult);
ModelRef BuffaloModel(Age age = Age::Adult);
/// 1.6 long, low and round.
ModelRef PigModel(int coat = 0, Age age = Age::Adult);
/// A head lower than a horse's, and ears twice as long.
ModelRef DonkeyModel(int coat = 0, Age age = Age::Adult);
/// Heavy and round-shouldered, on thick legs with dark paws; the cub is all head and ears.
ModelRef BearModel(int coat = 0, Age age = Age::Adult);

/// The coats that the cowboy's mount can wear, with a saddle cloth to go with each.
NAMED_ENUM(HorseCoat, Chestnut, Dallas, Dusty, Scarlet, Apache, Wildhorn);

/// The cowboy's mount. A rider's origin belongs on its point "Seat"; "Reins" is hidden until someone holds them.
ModelRef SaddledHorse(HorseCoat coat = HorseCoat::Chestnut);

/// Joints of both birds: "Body", "Head", "Eyes", "Tail", "WingLeft", "WingRight", "LegLeft", "LegRight". Point:
/// "Overhead".
ModelRef TurkeyModel();
ModelRef ChickModel();
/// A rattlesnake, and the young that hatches from its egg.
ModelRef SnakeModel();
ModelRef SnakeletModel();

// Heads alone, finely made and turned to the camera for `RenderIcon`.

ModelRef CowPortrait(Age age = Age::Adult);
ModelRef HorsePortrait(Age age = Age::Adult);
ModelRef SheepPortrait();
ModelRef BuffaloPortrait(Age age = Age::Adult);
ModelRef PigPortrait(Age age = Age::Adult);
ModelRef DonkeyPortrait(Age age = Age::Adult);
ModelRef BearPortrait(Age age = Age::Adult);

}  // namespace art
