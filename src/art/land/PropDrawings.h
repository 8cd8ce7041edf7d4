/*
 * Pairs each prop with the function that draws it, in one table for each family.
 */
#pragma once

#include <span>

#include "art/land/Props.h"
#include "engine/model/ModelBuilder.h"

namespace art {

struct PropDrawing {
    Prop prop;
    void (*draw)(ModelBuilder&, const LandPalette&);
    float blockingRadius = 0;
};

std::span<const PropDrawing> WildProps();
std::span<const PropDrawing> RanchProps();

}  // namespace art
