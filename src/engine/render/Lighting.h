#pragma once

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// The daylight that everything is drawn in. A scene sets its own by assigning to `Shared<Lighting>()`.
struct Lighting {
    Vec3 towardsSun{-0.42f, 0.76f, -0.5f};
    Color sun = Rgb(0xFFFAC0);
    float sunStrength = 0.74f;
    Color sky = Rgb(0xCABAF4);     ///< Falls on what faces up, and so is the colour of shadows.
    Color ground = Rgb(0xFACBA0);  ///< Bounces onto what faces down.
    float ambientStrength = 0.9f;
    Color background = Rgb(0xE9B97A);  ///< Where nothing is drawn.

    /// How far along the ground a shadow falls for each unit of height. A sun near the horizon counts as a little
    /// higher, so that no shadow runs on for ever.
    Vec3 ShadowSlant() const {
        constexpr float kLowestSun = 0.2f;
        const Vec3 towards = Normalized(towardsSun);
        return -Flat(towards) / std::max(towards.y, kLowestSun);
    }
};

}  // namespace engine
