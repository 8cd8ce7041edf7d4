#pragma once

#include <cstdint>

#include "engine/navigation/NavSurface.h"

namespace engine {

/// Something that agents walk around while it is enabled and its object active. It follows the object's place, heading
/// and scale, a few times a second while those change. Whoever stands where it appears is put beside it.
class NavObstacle final : public Component {
public:
    struct Setup {
        Vec2 size{1, 1};    ///< A box, along the object's x and z.
        float radius = 0;   ///< Above 0: a cylinder instead.
        Vec2 center{0, 0};  ///< (x, z) in the object's space.
        /// Stops only those who keep further from obstacles than their surface's clearance, such as the hero: the floor
        /// of an open shed, onto which the animals are led.
        bool widerOnly = false;
    };

    explicit NavObstacle(Setup setup) : _setup(setup) {}

    /// How far a point is from what it covers as it now stands, on the ground; 0 inside.
    float DistanceTo(Vec3 point) const;

    /// What an obstacle covers in the world: a turned rectangle, grown all round by a radius.
    struct Footprint {
        Vec3 center = kZero;
        Vec2 right{1, 0};
        Vec2 halfSize{0, 0};
        float radius = 0;
        bool widerOnly = false;

        /// On the world's (x, z); a cylinder's as a polygon of so many sides round it.
        Outline ToOutline(int sides = 16) const;

        bool operator==(const Footprint&) const = default;
    };

    /// What it covers as it now stands.
    Footprint Measure() const;

private:
    friend class NavWorld;

    int Rank() const override { return rank::kEngine; }
    void OnEnabled() override;
    void OnDisabled() override;

    Setup _setup;
    Footprint _carved;
    std::uint32_t _poseVersion = 0;
};

}  // namespace engine
