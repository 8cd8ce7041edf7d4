#pragma once

#include "engine/base/NamedEnum.h"

namespace core {

/// The places where a video or a ticket buys something. Each is one bit; saves hold the names.
NAMED_ENUM(RewardedType, None = 0, GoldenBaby = 1, MoneyChest = 2, GoldenPit = 4, FeedAll = 8, MoneySafe = 16,
           ConstructionResources = 32, Skin = 64, SpawnMaxAnimals = 128, GoldenBoots = 256, Sheriff = 512,
           GoldenNuggetsChest = 1024, EndlessStack = 2048, EndlessMagneticStack = 4096, Marketer = 8192,
           HayFeeder = 16384, Upgrade = 32768, ProductivityBoost = 65536, HvaMoneySafe = 131072, CornFeeder = 262144,
           FishFeeder = 524288, Pig = 1048576, ChangeDailyMission = 2097152);

}  // namespace core
