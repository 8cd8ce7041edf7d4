#pragma once

#include "gallery/Sheet.h"

/// Each folder of `src/art` lists its models in a file of its own under `sheets/`.
namespace gallery {

Sheets AnimalSheets();

Sheets BuildingSheets();

Sheets GoodsSheets();

Sheets LandSheets();

Sheets PeopleSheets();

inline constexpr Sheets (*kCatalogue[])() = {
    AnimalSheets,

    BuildingSheets,

    GoodsSheets,

    LandSheets,

    PeopleSheets,
};

}  // namespace gallery
