#pragma once

#include "art/land/LandPalette.h"
#include "engine/model/Model.h"

namespace art {

/// What grows, lies or stands about on the land.
NAMED_ENUM(Prop,                                                                                        //
           Tuft, DryTuft, Daisies, Blossoms, Pebbles, Reeds,                                            //
           Rock, Bush, Sagebrush, Agave, PricklyPear, BarrelCactus, Saguaro, Sunflowers,                //
           Tree, Poplar, Pine, DeadTree, Log, Skull,                                                    //
           Barrel, Crate, HayBale, Haystack, Wheel, Tent, Campfire, Signpost, Lamp, Scarecrow, Bridge,  //
           Windmill, WaterTower, BufferStop);

/// Built anew on each call; each `variant` of a plant or a rock comes out a little differently. A windmill's "Rotor"
/// turns about z, and a bridge is crossed along z. A buffer stop stands over the last yard of a track that runs along
/// z, its beam towards +z, where the cars come from.
ModelRef PropModel(Prop prop, const LandPalette& palette = {}, int variant = 0);

/// How far from its middle it blocks the way; 0 for what can be walked over.
float BlockingRadiusOf(Prop prop);

}  // namespace art
