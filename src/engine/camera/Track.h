#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A smooth path through waypoints, measured along its length. Distances beyond an end count as that end.
class Track {
public:
    /// Throws for fewer than two waypoints.
    explicit Track(std::span<const Vec3> waypoints);

    float Length() const { return _distances.back(); }
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;
    /// How far along the track it comes closest to `point`.
    float ClosestDistance(Vec3 point) const;

private:
    std::vector<Vec3> _samples;
    std::vector<float> _distances;
};

/// Carries its object along a track laid out in the world, facing ahead: a camera's dolly or a wagon on rails.
class TrackCart final : public Component {
public:
    struct Setup {
        engine::Track track;
        float distance = 0;
        float speed = 0;  ///< Units a second; below 0 it rolls back.
    };

    explicit TrackCart(Setup setup) : _setup(std::move(setup)) {}

    const engine::Track& Track() const { return _setup.track; }
    float Distance() const { return _setup.distance; }
    void SetDistance(float distance);
    float Speed() const { return _setup.speed; }
    void SetSpeed(float speed) { _setup.speed = speed; }

private:
    int Rank() const override { return rank::kEngine; }
    void OnCreated() override { SetDistance(_setup.distance); }
    void OnFrame() override;

    Setup _setup;
};

}  // namespace engine
