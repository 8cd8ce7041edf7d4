#pragma once

#include "core/Game.h"

namespace tools {

using namespace engine;

/// What the game asks of the player at this moment: the tutorial's step while one runs, or else the quest's.
struct Guidance {
    static constexpr float kNearTarget = 3;  ///< A place so close to the target is taken to be meant.

    static Guidance Read();
    bool PointsAt(const GameObject& place) const {
        return target && DistanceXZ(place.Position(), target->Position()) < kNearTarget;
    }

    std::string step;           ///< For people to read; empty when nothing is asked.
    std::string quest;          ///< The quest that it belongs to.
    std::string key;            ///< The progress key to raise, or to save up for.
    Handle<GameObject> target;  ///< Where the arrows point.
    bool isSavingUp = false;
};

}  // namespace tools
