#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/model/Model.h"

namespace art {

/// What is carried, piled up and paid with. Those that the game counts as resources bear the resource's name.
NAMED_ENUM(Good,                                                                                             //
           Hay, Milk, Wool, Meat, SheepMeat, PigMeat, GobblerCarcass, GobblerEgg, SnakeEgg, Fish, BearHead,  //
           Pumpkin, Cotton, Corn, Tobacco, Flower,                                                           //
           PumpkinPie, Jeans, Hat, IndianHat, Boots, FlourBag, TobaccoBox, Oil, Medicine, Amulet, Gun, Pot,  //
           WoodenPlank, Plank2, Brick, MetalOre, CopperOre, MetalBar, CopperBar,                             //
           Money, Coin, GoldenNugget, Ticket, Badge,                                                         //
           Shovel, Lasso, Pickaxe, FishingRod, Pen);

/// One part that stands on y = 0 and shows its best side to -z. Most are about 0.6 across; their heights differ, so
/// space a stack by the model's bounds. Tools stand upright, about 1.2 tall.
engine::ModelRef GoodModel(Good good);

/// How many degrees an icon should look down on it: flat things are known by their tops.
float IconPitchOf(Good good);

}  // namespace art
