#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class NavMesh;
struct NavSpot;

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
        float clearance = 0;  ///< How far its middle keeps from obstacles, if further than the surface's own.
    };

    explicit NavAgent(Setup setup) : _setup(setup) {}

    float Speed() const { return _setup.speed; }
    void SetSpeed(float speed) { _setup.speed = speed; }
    float AngularSpeed() const { return _setup.angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _setup.angularSpeed = degreesPerSecond; }
    float Acceleration() const { return _setup.acceleration; }
    void SetAcceleration(float acceleration) { _setup.acceleration = acceleration; }
    float Clearance() const { return _setup.clearance; }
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
    /// Which way to move for one who heads along `offset`, as far: `offset` itself while `Move` would take it ahead,
    /// if need be by sliding along what is in the way. Pressed against an obstacle or a hole instead, it goes along
    /// the shortest walk round to the open ground beyond, so that someone steered straight at a place behind a house
    /// goes round the house rather than stand against its wall, and one sliding along a wall goes on round its end.
    /// Where no open ground lies within `kLookBeyond` ahead, or only much further round than straight on, `offset` is
    /// left as it is.
    Vec3 WayRound(Vec3 offset);

    /// How far ahead `WayRound` looks for open ground beyond what stands in the way.
    static constexpr float kLookBeyond = 10;
    /// Puts the agent on the mesh point nearest to `point`, without a path. A disabled one is put on `point` itself.
    void Warp(Vec3 point);
    /// Over the last frame, by walking and by `Move`. Exactly zero from the frame of arrival on.
    Vec3 Velocity() const { return _velocity; }

private:
    friend class NavWorld;

    int Rank() const override { return rank::kEngine; }
    void OnEnabled() override;
    void OnDisabled() override;

    /// `distance` is how far away the nearest change is.
    void OnMeshChanged(float distance);
    void Step(float seconds, bool turnToPlan, Vec3 crowding);

    void Walk(float seconds, Vec3 crowding);
    void StepAside(Vec3 crowding, float step);
    void Advance(float distance);
    void Plan();
    /// Has the path planned anew at the agent's next turn, or sooner if it would walk further than this.
    void PlanWithin(float distance);
    void MeasurePath();
    void OnDisplaced();
    /// Puts the object on the mesh, if it is not there.
    NavSpot FindFooting();
    void StandOn(const NavSpot& spot);
    bool WasMovedByOthers() const;

    Setup _setup;

    Vec3 _position = kZero;          ///< Where the agent last put its object.
    const NavMesh* _mesh = nullptr;  ///< Holds only while the polygon is known.
    std::uint32_t _polygon = 0;      ///< 0 while unknown: walking a path needs no mesh.
    bool _needsFooting = false;

    std::optional<Vec3> _destination;
    Vec3 _plannedFor = kZero;
    std::vector<Vec3> _corners;  ///< The end first, the next one last.
    std::optional<float> _planWithin;
    float _remaining = 0;
    bool _complete = true;

    Vec3 _heading = kZero;
    Vec3 _moved = kZero;  ///< By `Move`, since the last step.
    Vec3 _velocity = kZero;
    float _pace = 0;
    bool _stopped = false;
};

}  // namespace engine
