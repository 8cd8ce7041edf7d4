#pragma once

namespace engine {

/// What one frame asked of the graphics driver.
struct DrawStats {
    int drawCalls = 0;  ///< Of every pass.
    int triangles = 0;  ///< Of every pass but the shadows'.
    int shadowTriangles = 0;
};

}  // namespace engine
