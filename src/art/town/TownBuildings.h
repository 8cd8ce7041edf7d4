#pragma once

#include <span>

#include "engine/base/NamedEnum.h"
#include "engine/model/Model.h"

namespace art {

using namespace engine;

NAMED_ENUM(TownBuilding, Bank, Chapel, Saloon);

/// The walls of every town building; its boardwalk adds `kBoardwalkDepth` in front.
inline constexpr Vec2 kTownBuildingSize{5.7f, 4};
inline constexpr float kBoardwalkDepth = 1.4f;

/// A building taken apart, so that it can rise bit by bit. Every piece is drawn in the building's own space.
struct TownDesign {
    std::vector<ModelRef> timber;
    std::vector<ModelRef> masonry;
    ModelRef shell;      ///< All the pieces in one.
    ModelRef trimmings;  ///< Doors, windows and ornament, which come last.
    Vec3 signAt;         ///< Where its name is lettered.
};

TownDesign DesignOf(TownBuilding building);
ModelRef FinishedBuilding(TownBuilding building);

/// Several pieces as one model, drawn about their middle.
struct JoinedPieces {
    ModelRef model;
    Vec3 center;
};
JoinedPieces JoinPieces(std::span<const ModelRef> pieces);

}  // namespace art
