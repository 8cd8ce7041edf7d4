#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

/// The part of the world that a view takes in. Its tests may let through what lies just outside a corner.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;  ///< Facing inwards.
};

}  // namespace engine
