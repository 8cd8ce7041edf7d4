#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class NavMesh;

/// Walks its object over the navigation mesh. It ends exactly on its destination, or on the nearest point that it can
/// reach, and goes on from there when a way opens. Walkers step aside for other agents, but nobody is ever held up or
/// pushed. An agent with nowhere to go lets a tween or a parent move its object; a disabled one lets go of it
/// altogether, forgets its path and ignores orders. Where no surface exists, all ground is open.
class NavAgent final : public Component {
public:
    struct Setup {
        float speed = 3.5f;
        float angularSpeed = 540;  ///< Degrees a second; 0 leaves the turning to others.
        float acceleration = 20;
        float stoppingDistance = 0;
        float radius = 0.4f;  ///< The room that other walkers try to leave it; 0 to take no part in that.
    };

    explicit NavAgent(Setup setup) : _setup(setup) {}

    float Speed() const { return _setup.speed; }
    void SetSpeed(float speed) { _setup.speed = speed; }
    float AngularSpeed() const { return _setup.angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _setup.angularSpeed = degreesPerSecond; }
    float Acceleration() const { return _setup.acceleration; }
    void SetAcceleration(float acceleration) { _setup.acceleration = acceleration; }
    float StoppingDistance() const { return _setup.stoppingDistance; }
    void SetStoppingDistance(float distance) { _setup.stoppingDistance = distance; }

    /// The path is ready on return. Cheap to repeat every frame, also with a moving point.
    void SetDestination(Vec3 point);
    /// As it was asked for; the agent's own position when it has none.
    Vec3 Destination() const { return _destination.value_or(Position()); }
    /// Whether there is still some way to go, up to the stopping distance.
    bool HasPath() const { return _remaining > _setup.stoppingDistance; }
    /// False when the way to the destination is barred.
    bool IsPathComplete() const { return _complete; }
    /// Along the path, to its end.
    float RemainingDistance() const { return _remaining; }
    /// Forgets the destination and stands still.
    void ResetPath();
    /// A stopped agent keeps its path for later.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }

    /// Moves at once, sliding along whatever is in the way.
    void Move(Vec3 offset);
    /// Puts the agent on the mesh point nearest to `point`, without a path. A disabled one is put on `point` itself.
    void Warp(Vec3 point);
    /// Over the last frame, by walking and by `Move`. Exactly zero from the frame of arrival on.
    Vec3 Velocity() const { return _velocity; }

private:
    friend class NavWorld;

    int Rank() const override { return rank::kEngine; }
    void OnEnabled() override;
    void OnDisabled() override;

    Setup _setup;
    std::optional<Vec3> _destination;
    Vec3 _velocity = kZero;
    float _remaining = 0;
    bool _complete = true;
    bool _stopped = false;
};

}  // namespace engine
