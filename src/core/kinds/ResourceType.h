#pragma once

#include "engine/base/NamedEnum.h"

namespace core {

/// Every kind of goods and carried item. Saves hold both the numbers and the names, so neither may change.
NAMED_ENUM(ResourceType, Hay, ChildHorse, ChildCow, Milk, Meat, Money, Pumpkin, PumpkinPie, WoodenPlank, ChildSheep,
           ChildBuffalo, Wool, Cotton, Jeans, Hat, SheepMeat, BirdGobbler, Corn, GobblerEgg, FlourBag, Tobacco,
           TobaccoBox, GobblerCarcass, IndianHat, Plank2, Brick, MetalOre, GoldenNugget, ChildPig, ChildDonkey, PigMeat,
           Gun, Pot, CopperBar, MetalBar, CopperOre, Fish, Snake, Medicine, BearHead, Amulet, Flower, Oil, Boots,
           ChildBear, SnakeEgg);

}  // namespace core
