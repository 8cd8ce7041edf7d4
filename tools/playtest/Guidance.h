#pragma once

#include "core/Game.h"

namespace tools {

using namespace engine;

/// What the game asks of the player at this moment: the tutorial's step while one runs, or else the quest's.
struct Guidance {
    static constexpr float kNearTarget = 3;  ///< A place so close to the target is taken to be meant.

    static Guidance Read();
    bool PointsAt(const GameObject& place) const { return IsNear(target, place); }
    /// Where the arrows on the ground lead him now, as for the load of a delivery before its target.
    bool LeadsTo(const GameObject& place) const { return IsNear(lead, place); }

    std::string step;           ///< For people to read; empty when nothing is asked.
    std::string quest;          ///< The quest that it belongs to.
    std::string key;            ///< The progress key to raise, or to save up for.
    Handle<GameObject> target;  ///< Where the step is done.
    Handle<GameObject> lead;    ///< Where the arrows point; the target, or on the way to it.
    bool isSavingUp = false;

private:
    static bool IsNear(const Handle<GameObject>& point, const GameObject& place) {
        return point && DistanceXZ(place.Position(), point->Position()) < kNearTarget;
    }
};

}  // namespace tools
