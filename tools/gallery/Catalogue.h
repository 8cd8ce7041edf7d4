#pragma once

#include "gallery/Sheet.h"

/// Each folder of `src/art` lists its models in a file of its own under `sheets/`.
namespace gallery {

Sheets AnimalSheets();

Sheets PeopleSheets();

inline constexpr Sheets (*kCatalogue[])() = {
    AnimalSheets,

    PeopleSheets,
};

}  // namespace gallery
