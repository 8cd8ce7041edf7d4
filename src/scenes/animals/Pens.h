#pragma once

#include "art/land/Fences.h"
#include "core/Game.h"

namespace scenes {

NAMED_ENUM(Side, Left, Right, Back);

/// A rectangle of fence with the middle of its front on the origin. There is an opening there, and in the named sides.
struct Pen {
    Vec2 size;
    art::FenceStyle style;
    float opening;
    std::vector<Side> openings;
};

/// Each straight stretch is a child of the result, so that they can pop one after another.
GameObject& AddFence(GameObject& parent, const Pen& pen, Vec3 position = kZero);

}  // namespace scenes
