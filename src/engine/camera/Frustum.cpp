/*
 * Takes six planes from a view-projection matrix and rejects a box that lies wholly outside one of
 * them.
 */
#include "engine/camera/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w in clip space, so w + x and w - x are both at least 0.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    for (const Vec4& plane : _planes) {
        // Measures the corner furthest along the plane's normal; if even that is outside, so is
        // the whole box.
        const float innermost = plane.x * (plane.x > 0 ? bounds.max.x : bounds.min.x) +
                                plane.y * (plane.y > 0 ? bounds.max.y : bounds.min.y) +
                                plane.z * (plane.z > 0 ? bounds.max.z : bounds.min.z);
        if (innermost + plane.w < 0) return false;
    }
    return true;
}

}  // namespace engine
